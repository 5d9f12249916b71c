/*
 * Shows the prizes of a completed set and flies them out before the window closes. Init starts
 * `filling`, which adds prizes one by one as pictures load; either button starts `closing`, which
 * ends the filling, sends the prizes off and closes the window. Both handles are kept so that
 * Clear can stop the work before it removes the nodes that the work uses.
 */
#include "app/rewards/celebrations/PrizeSetCompleteScreen.h"

#include "app/common/BackpackPrizeUtils.h"
#include "app/rewards/prizes/BackpackScreen.h"
#include "app/rewards/prizes/PrizeItem.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/library/ResourceManager.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kScaleAtOutPoint = 0.3f;
constexpr float kFlightSpeed = 1500;
constexpr float kFlightInterval = 0.1f;
constexpr float kCloseDelay = 0.7f;

}  // namespace

void PrizeSetCompleteScreen::Describe(Fields<PrizeSetCompleteScreen>& layout) {
    layout.Required("prizeSetNameText", &PrizeSetCompleteScreen::prizeSetNameText);
    layout.Required("ticketBonus", &PrizeSetCompleteScreen::ticketBonus);
    layout.Required("prizeTemplate", &PrizeSetCompleteScreen::prizeTemplate);
    layout.Required("prizeContent", &PrizeSetCompleteScreen::prizeContent);
    layout.Required("flyingPrizes", &PrizeSetCompleteScreen::flyingPrizes);
    layout.Required("outPoint", &PrizeSetCompleteScreen::outPoint);
    layout.Handler("OnButtonCloseClicked", &PrizeSetCompleteScreen::OnButtonCloseClicked);
    layout.Handler("OnButtonGoToBackpackClicked", &PrizeSetCompleteScreen::OnButtonGoToBackpackClicked);
}

void PrizeSetCompleteScreen::Init(const Json& prizeSetJson) {
    // Ends the filling of an earlier set, whose prizes would otherwise mix with the new ones.
    Clear();
    ticketBonus->SetText(
        Format(Localization::GetString("lbl_all_ticket_bonus"), BackpackPrizeUtils::TicketBonusOf(prizeSetJson)));
    prizeSetNameText->SetText(Localization::GetString(prizeSetJson["stringID"].AsString()));
    MixpanelWrapper::I().OnPrizeSetCompleted(prizeSetJson["prizeSetRef"].AsString());
    filling = AddPrizes(prizeSetJson["prizeReq"]);
}

void PrizeSetCompleteScreen::Clear() {
    // Both stops precede the removal: a running fill would add prizes to the emptied content, and
    // a running close would go on with prizes that are gone.
    filling.Stop();
    closing.Stop();
    prizeContent->DestroyChildren();
    flyingPrizes->DestroyChildren();
}

// The list is taken by value because the loop waits for pictures and may outlast the caller's
// document.
Task<> PrizeSetCompleteScreen::AddPrizes(Json prizeRefs) {
    for (const Json& reference : prizeRefs.Items()) {
        const std::string prizeRef = reference.AsString();
        const auto prize = GamesparksConfigUpdater::I().GetPrizeWithPrizeRef(prizeRef);
        // A reference that the config does not know is passed over, and the rest still appear.
        if (!prize) continue;
        // Each picture is awaited before the next is asked for. This keeps the prizes in the order
        // of the list, though a slow one holds up those behind it.
        const SpritePtr picture = co_await ResourceManager::GetPrizeItemSpriteAsync(prizeRef);
        prizeTemplate.Instantiate<PrizeItem>(*prizeContent)
            .Init(*prize, picture, Localization::GetString((*prize)["stringID"].AsString()),
                  BackpackPrizeUtils::OwnedAmount(prizeRef));
    }
}

void PrizeSetCompleteScreen::OnEnable() {
    // Reaches just the prizes present at the opening; later arrivals are not started here.
    for (PrizeItem* prize : prizeContent->GetComponentsInChildren<PrizeItem>()) {
        prize->StartScaleAnimation(0, 1, kAppearSeconds);
    }
}

void PrizeSetCompleteScreen::OnDisable() {
    Clear();
}

void PrizeSetCompleteScreen::OnButtonCloseClicked() {
    // The first tap on either button decides; while the prizes fly out, further taps do nothing.
    if (!closing.IsRunning()) closing = IEDelayClose({});
}

void PrizeSetCompleteScreen::OnButtonGoToBackpackClicked() {
    if (closing.IsRunning()) return;
    closing = IEDelayClose([backpack = Windows::Get<BackpackScreen>(WindowNames::kBackpackScreen)] {
        // Without a backpack window the set still closes, and nothing opens after it.
        if (!backpack) return;
        backpack->Init();
        Windows::Open(WindowNames::kBackpackScreen);
    });
}

Routine PrizeSetCompleteScreen::IEDelayClose(std::function<void()> callback) {
    // No prize may join once the list below is taken, as it would be left behind in the content.
    filling.Stop();
    std::vector<Ref<PrizeItem>> prizes;
    for (PrizeItem* prize : prizeContent->GetComponentsInChildren<PrizeItem>()) {
        // Keeping the world placement lets each prize start its flight from where the player sees
        // it.
        prize->GetNode().SetParent(flyingPrizes.Get(), Keep::WorldPlacement);
        prizes.emplace_back(prize);
    }
    for (const Ref<PrizeItem>& prize : prizes) {
        prize->StartOutAnimation(outPoint->Position(), 1, kScaleAtOutPoint, kFlightSpeed,
                                 [](PrizeItem& arrived) { arrived.GetNode().Destroy(); });
        // Departures are staggered. With five prizes the waits add up to 0.5 seconds, and the
        // window closes 0.7 later, at about 1.2; with none it closes after 0.7.
        co_await Seconds(kFlightInterval);
    }
    co_await Seconds(kCloseDelay);
    Windows::CloseForwards(WindowNames::kPrizeSetCompleteScreen);
    if (callback) callback();
}

}  // namespace zelto
