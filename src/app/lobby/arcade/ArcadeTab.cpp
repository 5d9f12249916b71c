/*
 * Fills the arcade with the stages of the player's current mission and the banners now running. A
 * new arcade configuration or a change of mission goes back through Init, whereas the banners are
 * matched against the configuration only when the tab is enabled. Enabling also starts a short
 * watch that announces the token collector once the player has passed level 1.
 */
#include "app/lobby/arcade/ArcadeTab.h"

#include <set>

#include "app/lobby/LobbyScreen.h"
#include "app/lobby/arcade/ArcadeBannerItem.h"
#include "app/lobby/arcade/ArcadeTabHead.h"
#include "app/rewards/missions/MissionListScreen.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kLevelWatchDelay = 0.5f;

}  // namespace

void ArcadeTab::Describe(Fields<ArcadeTab>& layout) {
    layout.Include<TileTab>();
    layout.Required("tileTemplate", &ArcadeTab::tileTemplate);
    layout.Required("bannerTemplate", &ArcadeTab::bannerTemplate);
    layout.Required("scrollRect", &ArcadeTab::scrollRect);
    layout.Required("tabHead", &ArcadeTab::tabHead);
    layout.Required("toUpButtonText", &ArcadeTab::toUpButtonText);
    layout.Required("bannerContent", &ArcadeTab::bannerContent);
    layout.Required("emptyNotice", &ArcadeTab::emptyNotice);
    layout.Handler("ScrollToTop", &ArcadeTab::ScrollToTop);
    layout.Handler("OnButtonMissionHeadClicked", &ArcadeTab::OnButtonMissionHeadClicked);
}

void ArcadeTab::SubscribeToUpdateEvents() {
    GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    config.onArcadeConfigUpdate.Subscribe(this, &ArcadeTab::OnArcadeConfigUpdate);
    config.onUserDataUpdate.Subscribe(this, [this](const std::string&) { CheckCompetitionPlayButtonsStatus(); });
    UserData::I().onCurrentMissionChanged.Subscribe(this, &ArcadeTab::OnCurrentMissionChanged);
}

void ArcadeTab::UnsubscribeToUpdateEvents() {
    // Neither service is brought up merely to unsubscribe from it.
    if (auto* config = GamesparksConfigUpdater::IfInited()) {
        config->onArcadeConfigUpdate.Unsubscribe(this);
        config->onUserDataUpdate.Unsubscribe(this);
    }
    if (UserData::Inited()) UserData::I().onCurrentMissionChanged.Unsubscribe(this);
}

void ArcadeTab::OnEnable() {
    WaitOnEnable();
    InitBanners();
}

// Without a mission for the player's current number, the list gives way to the empty notice and no
// tile is made.
void ArcadeTab::BuildTiles() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const auto mission = config.GetMissionWithNumber(UserData::I().CurrentMission());
    scrollRect->SetActive(mission.has_value());
    emptyNotice->SetActive(!mission);
    if (!mission) return;

    const std::string name = Localization::GetString((*mission)["missionName"].AsString());
    toUpButtonText->SetText(name);
    tabHead->Init((*mission)["missionNumber"].AsInt(), name,
                  Localization::GetString((*mission)["missionStory"].AsString()), (*mission)["completeReq"]);
    for (const Json& stageRef : (*mission)["missionStages"].Items()) {
        // A reference to a stage that the configuration does not hold is skipped, and the rest of
        // the mission is still built.
        if (const auto stage = config.GetStageWithStageRef(stageRef.AsString())) CreateTile(*stage);
    }
}

void ArcadeTab::CreateTile(const Json& stage) {
    LobbyTile& tile = AddTile(tileTemplate);
    // Counted from the head rather than from the top, since other nodes may stand before it. With
    // the head at 2 and three tiles held, the tile goes to 5, so the stages follow the head in the
    // mission's order.
    tile.GetNode().SetSiblingIndex(tabHead->GetNode().SiblingIndex() + static_cast<int>(Tiles().size()));
    tile.Init(stage);
    LoadCover(tile, stage["coverUrl"].AsString());
}

// Matches the banners held with those running. If A and B are held and B and C are running, B is
// filled again, C is created and A is destroyed, which leaves B and C.
void ArcadeTab::InitBanners() {
    std::set<std::string> current;
    for (const Json& banner : GamesparksConfigUpdater::I().GetRunningBanners("arcade")) {
        const std::string bannerRef = banner["bannerRef"].AsString();
        BannerOf(bannerRef).Init(banner);
        current.insert(bannerRef);
    }
    for (const Banner& banner : banners) {
        // Destroyed at once rather than later, because the erasure below recognises a banner to
        // drop by its empty reference.
        if (banner.item && !current.contains(banner.bannerRef)) banner.item->GetNode().DestroyNow();
    }
    std::erase_if(banners, [](const Banner& banner) { return !banner.item; });
    // Each one goes to the front in turn, so the banner that appeared last ends up first: B, C in
    // the list are shown as C, B.
    for (const Banner& banner : banners) banner.item->GetNode().SetAsFirstSibling();
}

// An entry whose item has destroyed itself does not match, so a banner that runs again gets a new
// item. The stale entry is erased by InitBanners. The reference returned is to the item, not to
// the entry, so it outlives a growth of the vector.
ArcadeBannerItem& ArcadeTab::BannerOf(const std::string& bannerRef) {
    for (const Banner& banner : banners) {
        if (banner.item && banner.bannerRef == bannerRef) return *banner.item;
    }
    banners.push_back({bannerRef, bannerTemplate.Instantiate<ArcadeBannerItem>(*bannerContent)});
    return *banners.back().item;
}

Routine ArcadeTab::WaitOnEnable() {
    co_await Seconds(kLevelWatchDelay);
    const int level = GamesparksConfigUpdater::I().GetUserLevel();
    // The pop-over waits until the stage window has closed, so as not to open on top of it.
    co_await Until([] { return !Windows::IsOpen(WindowNames::kStageViewScreen); });
    UserData& user = UserData::I();
    // A stored level of 1 with a present level of 3 is announced and stored as 3, so the next
    // enabling stops here. At level 1 nothing is stored, and the watch starts afresh each time the
    // tab is enabled.
    if (user.lastArcadeLevel != 1 || level < 2) co_return;
    LobbyScreen::Find()->ManualySetActiveTimeBonusPanel(true);
    user.lastArcadeLevel = level;
    user.Save();  // Or the next start would read the 1 stored before, and announce it again.
    Windows::OpenModal(WindowNames::kUnlockTokenCollectorPopOver);
}

void ArcadeTab::OnCurrentMissionChanged() {
    const Ref<LobbyScreen> lobby = LobbyScreen::Find();
    lobby->SetActiveLoader(true);
    // The spinner goes only when Init reports that the tab is ready, so the player does not see
    // the list half changed.
    Init([lobby](ILobbyTab&) { lobby->SetActiveLoader(false); });
}

void ArcadeTab::ScrollToTop() {
    scrollRect->SetVerticalNormalizedPosition(1);
}

void ArcadeTab::OnButtonMissionHeadClicked() {
    Windows::Get<MissionListScreen>(WindowNames::kMissionListScreen)->Init();
    Windows::Open(WindowNames::kMissionListScreen);
}

}  // namespace zelto
