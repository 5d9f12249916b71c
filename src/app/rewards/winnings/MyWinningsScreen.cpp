/*
 * Shows the winnings in two passes each time the screen is enabled. `Refresh` first draws what
 * `CompetitonWexors` already holds, then waits for a new load and draws again if it succeeds. Both
 * passes go through `OnMyWinningsLoaded`, which rebuilds the rows from that shared JSON.
 */
#include "app/rewards/winnings/MyWinningsScreen.h"

#include "app/common/GameHistoryUtils.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/NameTags.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "server/records/Collection.h"
#include "ui/windows/CyclingDots.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

// A free function, as it needs nothing from the screen: it closes the window by name and goes back
// to the main screen.
void OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("lead-sound");
    Windows::Close(WindowNames::kMyWinningsScreen);
    Windows::Open(WindowNames::kMainScreen);
}

}  // namespace

void WinningItem::Describe(Fields<WinningItem>& layout) {
    layout.Required("projectTitleText", &WinningItem::projectTitleText);
    layout.Required("dateText", &WinningItem::dateText);
    layout.Required("prizeText", &WinningItem::prizeText);
}

void WinningItem::Init(const std::string& projectTitle, std::optional<DateTime> date, float prize) {
    projectTitleText->SetText(NameTags::DisplayName(projectTitle));
    // A win whose date is absent still gets its row, with the date left blank.
    dateText->SetText(date ? date->ToString("dd.MM.yy") : "");
    prizeText->SetText(Localization::GetMoneyString(prize));
}

void MyWinningsScreen::Describe(Fields<MyWinningsScreen>& layout) {
    layout.Required("container", &MyWinningsScreen::container);
    layout.Required("itemTemplate", &MyWinningsScreen::itemTemplate);
    layout.Required("noWinsText", &MyWinningsScreen::noWinsText);
    layout.Required("failedText", &MyWinningsScreen::failedText);
    layout.Required("fetchingWinningsText", &MyWinningsScreen::fetchingWinningsText);
    layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked);
}

void MyWinningsScreen::OnEnable() {
    Refresh();
}

Routine MyWinningsScreen::Refresh() {
    // Taken before the load, because the end of this method must know whether there was anything
    // to show at the start.
    const bool isKnown = !CompetitonWexors::I().WinningsJson().empty();
    if (isKnown) OnMyWinningsLoaded();
    failedText->SetActive(false);
    fetchingWinningsText->SetActive(true);
    CycleDots(*fetchingWinningsText, "lbl_updating");

    const bool loaded = co_await CompetitonWexors::I().LoadWinnings();
    if (loaded) OnMyWinningsLoaded();
    // A failure is told only when nothing was known beforehand; otherwise the older rows stay on
    // screen and the updating text just goes away.
    failedText->SetActive(!loaded && !isKnown);
    fetchingWinningsText->SetActive(false);
}

void MyWinningsScreen::OnMyWinningsLoaded() {
    const auto wins = GameHistoryUtils::MergeGameHistory(ZeltoBuilder::ObjectsOf(CompetitonWexors::I().WinningsJson()));
    // One refresh can come here twice, so the rows of the first pass must go before the new ones
    // are added.
    container->DestroyChildren();
    for (const Json& win : wins) {
        itemTemplate.Instantiate<WinningItem>(*container)
            .Init(win["wexor"]["text"].AsString(), DateTime::Parse(win["updated_at"].AsString()),
                  win["prize"].AsFloat());
    }
    // Judged by the merged list, the same one that the rows are made from.
    noWinsText->SetActive(wins.empty());
}

}  // namespace zelto
