/*
 * Fills and closes three small windows that explain the free tokens and the levels.
 * `ExplanationTokenBoxPanel` gets its text from the caller through `Init`,
 * `UnlockTokenCollectorPopOver` reads its own from the bonus timer's configuration, and
 * `ExplanationXPPanel` has nothing to fill in.
 */
#include "app/rewards/bonuses/ExplanationPanels.h"

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kMinutesPerHour = 60;

}  // namespace

void ExplanationTokenBoxPanel::Describe(Fields<ExplanationTokenBoxPanel>& layout) {
    layout.Required("timeText", &ExplanationTokenBoxPanel::timeText);
    layout.Handler("OnButtonOK_Click", &ExplanationTokenBoxPanel::OnButtonOK_Click);
}

void ExplanationTokenBoxPanel::Init(std::string_view timeValue) {
    // The text stays as given; the panel does not count down by itself.
    timeText->SetText(timeValue);
}

void ExplanationTokenBoxPanel::OnButtonOK_Click() {
    Windows::Close(WindowNames::kExplanationTokenBoxPanel);
}

void ExplanationXPPanel::Describe(Fields<ExplanationXPPanel>& layout) {
    layout.Handler("OnButtonOK_Click", &ExplanationXPPanel::OnButtonOK_Click);
}

void ExplanationXPPanel::OnButtonOK_Click() {
    Windows::Close(WindowNames::kExplanationXPPanel);
}

void UnlockTokenCollectorPopOver::Describe(Fields<UnlockTokenCollectorPopOver>& layout) {
    layout.Required("descriptionText", &UnlockTokenCollectorPopOver::descriptionText);
    layout.Handler("OnButtonGotItClicked", &UnlockTokenCollectorPopOver::OnButtonGotItClicked);
}

void UnlockTokenCollectorPopOver::OnCreate() {
    const Json& document = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::BonusTimer);
    // The configured cooldown is in minutes, and the division drops what is left of an hour: 240
    // gives 4, 90 gives 1, and anything below 60 gives 0.
    const int hours = document["bonusTimerConfig"]["bonusCollectorCooldown"].AsInt() / kMinutesPerHour;
    // The hours take the place of the placeholder in the translated text.
    descriptionText->SetText(Format(Localization::GetString("lbl_free_tokens_unlocked_desc"), hours));
}

void UnlockTokenCollectorPopOver::OnButtonGotItClicked() {
    Windows::Close(WindowNames::kUnlockTokenCollectorPopOver);
}

}  // namespace zelto
