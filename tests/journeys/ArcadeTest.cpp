/*
 * Drives the arcade side of the app through its interface, against a test server whose records
 * each journey can patch. A journey puts the player's progress, currency or prizes in place,
 * launches to the lobby, taps its way through tabs and windows, and then compares what is on show
 * with what the server was asked and still holds. The fixture's readers turn the tab into plain
 * lists of strings, so that one matcher checks content and order together. Player state has to be
 * stored before the launch, while banners and mission configuration are replaced in the running
 * app.
 */
#include "app/common/BackpackPrizeUtils.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/arcade/ArcadeBannerItem.h"
#include "app/lobby/arcade/ArcadeTab.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/missions/StageQuestScreen.h"
#include "foundation/Localization.h"
#include "platform/device/AddressOpener.h"
#include "platform/graphics/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace WindowNames;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Kind = GamesparksConfigUpdater::Kind;

// The app's configuration and the server's balances both use this code, so the two sides can be
// compared directly.
constexpr char kTokens[] = "soft_currency_1";

/// The first stage is finished, and the second has one main and one side quest done.
constexpr char kSecondStage[] = R"({
    "xpInfos": {"level": 2},
    "userInventoryInfos": {"souvenirs": [{"item": "souvenir_kite", "amount": 1}]},
    "userMissionProgressInfos": [{"missionNumber": 1, "stageMissionProgress": [
        {"stageIndex": 0, "activeMainQuest": {"questRef": "quest_999", "index": 2, "amount": 0},
                          "activeSideQuest": {"questRef": "quest_999", "index": 3, "amount": 0}},
        {"stageIndex": 1, "activeMainQuest": {"questRef": "quest_202", "index": 1, "amount": 60},
                          "activeSideQuest": {"questRef": "quest_212", "index": 1, "amount": 1}}]}]})";

class ArcadeTest : public JourneyTest {
protected:
    /// `userInfos` is merged into the state that a new player has.
    void LaunchWith(const Json& userInfos) {
        // The order matters: the patch needs the id of a stored player, and the launch comes last
        // so that the app loads the patched state rather than that of a new player.
        StoreSignedInPlayer();
        server.Patch("players", player.id, Json::Object({{"userInfos", userInfos}}).Dump());
        LaunchToLobby();
    }

    static GamesparksConfigUpdater& Config() { return GamesparksConfigUpdater::I(); }

    /// Each stage's texts and state, in the order shown.
    std::vector<std::string> Stages() {
        std::vector<std::string> stages;
        // The stage tiles have no list of their own to look up: they are siblings of the mission's
        // head, which is why other names and inactive tiles are passed over here.
        for (Node* tile : ui.Get("ArcadeTab/MissionHead").Parent()->Children()) {
            if (tile->Name() != "Stage" || !tile->IsActive()) continue;
            std::string text = tile->FindDescendant("gameNameText")->GetComponent<Label>()->PlainText();
            for (const std::string state : {"playButton", "playButtonCompleted", "playButtonLocked"}) {
                // Each active button adds its name, so a finished stage reads "Cloud Hopper
                // 100%|playButtonCompleted". A tile that wrongly showed two buttons would get two
                // suffixes and match no expectation.
                if (tile->Find(state)->IsActive()) text += "|" + state;
            }
            stages.push_back(text);
        }
        return stages;
    }

    // Answers the names of the direct children in their order. Unlike Stages(), it filters
    // nothing, so a row left over from an earlier filling is counted too.
    std::vector<std::string> RowsOf(const std::string& list) {
        std::vector<std::string> names;
        for (const Node* row : ui.Get(list).Children()) names.push_back(row->Name());
        return names;
    }

    // The end is counted from the present moment, so a negative `secondsLeft` makes a banner that
    // is already over. The title is also the reference, which lets two documents speak of the same
    // banner.
    Json Banner(const std::string& title, double secondsLeft, const std::string& link = "") {
        return Json::Object({{"bannerRef", title},
                             {"title", title},
                             {"placement", "arcade"},
                             {"link", link},
                             {"coverURL", server.Url() + "/storage/mission-1.png"},
                             {"endTime", DateTime::UtcNow().AddSeconds(secondsLeft).UnixSeconds()}});
    }

    /// The tab reads them whenever it is shown.
    void ShowBanners(const Json& banners) {
        Config().SetTournamentsAndBannersJson(Json::Object({{"activeBanners", banners}}).Dump());
        ArcadeTab& tab = LobbyScreen::Find()->GetArcadeTab();
        // The tab may already be on show, so it is hidden first; otherwise making it active would
        // be no new showing and the new document would not be read.
        tab.SetActive(false);
        tab.SetActive(true);
        Settle();
        RunFrames(2);
    }

    std::vector<std::string> Banners() {
        std::vector<std::string> titles = ui.Texts("bannerContent");
        // Labels without text yield empty strings, which would otherwise stand between the titles.
        std::erase(titles, "");
        return titles;
    }
};

TEST_F(ArcadeTest, TheTabShowsWhichStagesAreDoneCurrentAndLocked) {
    // The 40% of the second stage agrees with its quests: two main and three side quests make
    // five, one of each kind is done, and 2 / 5 is 40%.
    LaunchWith(Json::Parse(kSecondStage));
    Snapshot("ArcadeTab");
    EXPECT_THAT(Stages(), ElementsAre("Cloud Hopper   100%|playButtonCompleted", "Brick Storm   40%|playButton",
                                      "Star Drift   |playButtonLocked"));
    std::vector<float> greys;
    // A grey of 0 is the one souvenir that the player's state holds; the two with 1 are still to
    // be won.
    for (const Image* icon : ui.Get("souvenirParent").GetComponentsInChildren<Image>()) greys.push_back(icon->Grey());
    EXPECT_THAT(greys, ElementsAre(0, 1, 1));
    EXPECT_FALSE(ui.CanTap("STAGE 3"));

    ui.Drag("STAGE 2", {0, 900});
    // The list has to come to rest before its position is noted. If it were still gliding, the
    // comparison after the tap on "ToTop" would hold even if that button did nothing.
    RunFor(2);
    Snapshot("ArcadeTab-end");
    const float scrolled = Ui::CentreOf(ui.Get("MissionHead")).y;
    ui.Tap("ToTop");
    RunFrame();
    EXPECT_NE(Ui::CentreOf(ui.Get("MissionHead")).y, scrolled);

    OpenStage("1");
    EXPECT_TRUE(ui.Shows("stageCompleteImage"));
    // A finished stage has no active quest left, so neither quest item may appear beside the
    // completed picture.
    EXPECT_FALSE(ui.Shows("mainQuestItem") || ui.Shows("sideQuestItem"));
    Snapshot("StageViewScreen-complete");
}

TEST_F(ArcadeTest, InAWideWindowTheMissionAndItsStagesStayOneColumn) {
    LaunchWith(Json::Parse(kSecondStage));
    // Resized after the launch, so the layout has to adapt while the tab is on show, not just when
    // it is built.
    Screen::I().Resize(1600, 900);
    Settle();
    Snapshot("ArcadeTab-wide");
    const auto widthOf = [&](const std::string& name) { return ui.Get(name).GetComponent<RectTransform>()->Size().x; };
    // Both the width and the horizontal centre are compared with a stage's, to within one unit:
    // equal widths alone would also hold for columns standing side by side.
    for (const char* above : {"MissionHead", "Banner"}) {
        EXPECT_NEAR(widthOf(above), widthOf("Stage"), 1) << above;
        EXPECT_NEAR(Ui::CentreOf(ui.Get(above)).x, Ui::CentreOf(ui.Get("Stage")).x, 1) << above;
    }
}

TEST_F(ArcadeTest, TheTabKeepsTheTracksOrderAndSurvivesWhatTheConfigurationLacks) {
    LaunchToLobby();
    Json missions = Config().Document(Kind::Missions).Clone();
    // Stage "3" comes before "1" to tell the track's order from numerical order, and "unknown" has
    // no stage behind it. Two tiles must remain, and the first of them is the playable one, even
    // though it is stage 3.
    missions["missions"][0].Set("missionStages", Json::Array({"3", "unknown", "1"}));
    missions["missions"][1].Set("missionStages", Json::Array());
    Config().SetMissionConfigJson(missions.Dump());
    // Raised twice so that a rebuild which adds to the old tiles, instead of replacing them, shows
    // up as doubled stages or as more than three souvenirs.
    for (int rebuild = 0; rebuild < 2; ++rebuild) Config().onArcadeConfigUpdate.Raise("");
    RunFor(0.2);
    EXPECT_THAT(Stages(), ElementsAre("Star Drift   0%|playButton", "Cloud Hopper   |playButtonLocked"));
    EXPECT_EQ(ui.Get("souvenirParent").ChildCount(), 3);

    UserData::I().SetCurrentMission(2);
    RunFor(0.2);
    EXPECT_THAT(Stages(), IsEmpty());
    // A mission without stages leaves nothing to build, yet the loading must still come to an end,
    // or the lobby would stay covered.
    EXPECT_FALSE(LobbyScreen::Find()->IsLoading());

    UserData::I().SetCurrentMission(7);
    RunFor(0.2);
    // Here a notice takes the place of the tab's content, and again the loading has to end.
    EXPECT_TRUE(ui.Shows("dsc_arcade_unavailable"));
    EXPECT_FALSE(LobbyScreen::Find()->IsLoading());
}

TEST_F(ArcadeTest, BannersFollowTheirDocumentEndInTimeAndStayHiddenAfterATap) {
    LaunchToLobby();
    EXPECT_THAT(ui.Text("bannerContent"), HasSubstr("The Sky Cup is on"));

    // Kept in one value so that both documents carry exactly the same banner, end time included.
    const Json web = Banner("web", 600, "https://example.com/cup");
    ShowBanners(Json::Array({Banner("short", 3), Banner("over", -1), Banner("feed", 600).Set("placement", "feed"), web,
                             Banner("prolonged", 3)}));
    // Of the five, "over" has ended and "feed" belongs to another placement. The other three stand
    // in the reverse of the document's order.
    EXPECT_THAT(Banners(), ElementsAre("prolonged", "web", "short"));
    const auto& frame = ui.Get<RectTransform>("bannerContent/container");
    EXPECT_FLOAT_EQ(frame.Width() / frame.Height(), 2);

    // The second document moves the end of "prolonged" from 3 to 600 seconds and leaves "short" at
    // 3. After 4.5 seconds both earlier ends have passed, so "prolonged" survives only if the tab
    // took over its new end time.
    const Json later = Json::Array({Banner("short", 3), web, Banner("prolonged", 600)});
    ShowBanners(later);
    RunFor(4.5);
    EXPECT_THAT(Banners(), ElementsAre("prolonged", "web"));

    std::string opened;
    Service<AddressOpener>().opened.Subscribe(TopBar::Find().Get(), [&](const std::string& link) { opened = link; });
    ui.Tap("bannerContent/web");
    EXPECT_EQ(opened, "https://example.com/cup");
    ui.Tap("CloseBanner");
    // The same document is shown again: "prolonged" and "web" were both on show before the taps
    // and have not run out, so only the remembered taps can keep them away.
    ShowBanners(later);
    EXPECT_THAT(Banners(), IsEmpty());
}

TEST_F(ArcadeTest, TheStageViewShowsTheActiveQuestsAndLeadsToAllOfThem) {
    LaunchWith(Json::Parse(kSecondStage));
    OpenStage("2");
    Snapshot(kStageViewScreen);
    EXPECT_THAT(ui.Text("mainQuestItem"), HasSubstr("Collect 100 tickets 60/100"));
    EXPECT_THAT(ui.Text("sideQuestItem"), HasSubstr("1/4"));
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus"));

    ui.Tap("StageViewScreen/Quests");
    WaitForWindow(kStageQuestScreen);
    // The active main quest has index 1, so the row before it is completed and the row at it is
    // current. The side quests follow the same rule and have one more row, which is locked.
    EXPECT_THAT(RowsOf("mainContent"), ElementsAre("CompletedQuest", "CurrentQuest"));
    ui.Tap("btn_side_quests");
    EXPECT_FALSE(ui.Shows("mainContent"));
    EXPECT_THAT(RowsOf("sideContent"), ElementsAre("CompletedQuest", "CurrentQuest", "LockedQuest"));
    EXPECT_EQ(ui.Get<Image>("sideTabButton").GetColor(), Color::Hex(0x7B5CFF));
    EXPECT_EQ(ui.Get<Image>("mainTabButton").GetColor(), Color::Hex(0x3B3570));
    RunFor(0.3);
    Snapshot(kStageQuestScreen);

    const auto quests = Windows::Get<StageQuestScreen>(kStageQuestScreen);
    // Four references give just two rows, for "quest_101" and "quest_102": neither "unknown" nor
    // "quest_999" gets one.
    const Json stage = Json::Parse(R"({"mainQuests": ["quest_101", "unknown", "quest_102", "quest_999"]})");
    // "quest_999" as the active quest stands for a finished list, as in the first stage of
    // `kSecondStage`, so both rows are completed. An active quest that is not in the list, or none
    // at all, leaves both locked.
    for (const auto& [progress, row] :
         {std::pair{R"({"activeMainQuest": {"questRef": "quest_999"}})", "CompletedQuest"},
          {R"({"activeMainQuest": {"questRef": "quest_601"}})", "LockedQuest"},
          {"{}", "LockedQuest"}}) {
        // The same open screen is filled three times, so each filling must clear the rows of the
        // one before; otherwise four rows and then six would be found.
        quests->Init(stage, Json::Parse(progress));
        RunFrame();
        EXPECT_THAT(RowsOf("mainContent"), ElementsAre(row, row)) << progress;
    }

    ui.Tap("StageQuestScreen/Back");
    ui.Tap("StageViewScreen/Back");
    EXPECT_TRUE(ui.Shows("ClaimTimeBonus"));
}

TEST_F(ArcadeTest, AFailedLeaderboardRequestLeavesTheStageViewAsItWas) {
    LaunchToLobby();
    OpenStage("1");
    ExpectError("response with errors");
    // The fault strikes one request, so the second tap below goes through and shows that the
    // failure left the button usable.
    server.Inject({.pattern = "GET_LEADERBOARD_4"});
    ui.Tap("StageViewScreen/Leaderboard");
    Settle();
    EXPECT_FALSE(Windows::IsOpen(kArcadeLeaderboardScreen));

    ui.Tap("StageViewScreen/Leaderboard");
    WaitForWindow(kArcadeLeaderboardScreen);
    // The quotes are part of the match, so the request must name stage "1" itself and not, say,
    // "10".
    EXPECT_THAT(LastRequest("GET_LEADERBOARD_4").body, HasSubstr(R"("1")"));
    ui.Tap("ArcadeLeaderboardScreen/Back");
    ui.Settle();
    EXPECT_TRUE(ui.CanTap("TopBar/Backpack") && ui.CanTap("playButton"));
}

TEST_F(ArcadeTest, WithoutTokensTheStageViewLeadsToTheStoreAndBack) {
    // Chosen before the launch, so that the first screens are already built with the Russian
    // texts.
    Localization::I().LoadLocalization("ru");
    // Four tokens are one short of the lowest bet of 5, so the way to the store is offered instead
    // of the play button.
    LaunchWith(Json::Parse(R"({"currencyInfos": {"soft_currency_1": 4}})"));
    Snapshot("ArcadeTab-ru");
    OpenStage("1");
    EXPECT_FALSE(ui.Shows("StageViewScreen/playButton"));
    // At the first level, a locked bet says when it opens.
    EXPECT_EQ(ui.Text("BetLocked"), "Ставка выше откроется на уровне 2");
    Snapshot("StageViewScreen-no-tokens-ru");

    ui.Tap("moreTokensButton");
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kStoreTab);
    // Leaving the store by the tab bar leads to the arcade tab, and the stage has to be opened
    // again. Closing the store, as further down, leads straight back to the stage view.
    ui.Tap("TabBar/btn_tab_arcade");
    OpenStage("1");

    ui.Tap("moreTokensButton");
    Config().ManualChangeUserCurrency(kTokens, 5);
    ui.Tap("StoreTab/closeButton");
    EXPECT_TRUE(ui.CanTap("StageViewScreen/playButton"));
    EXPECT_EQ(server.Count("PLAY_ARCADE_GAME_4"), 0);
}

TEST_F(ArcadeTest, AnEntryThatTheServerRefusesForWantOfTokensStartsNoRun) {
    ServeTinyGame(10);
    LaunchToLobby();
    OpenStage("1");
    // Lowered only after the stage is open: the app still believes that the player can pay and
    // offers the button, so the refusal has to come from the server.
    server.SetBalance(player.id, kTokens, 4);
    ui.Tap("StageViewScreen/playButton");
    WaitForPlayButton();
    ui.Tap("playButton");
    RunFor(2);
    Snapshot("ArcadeEntry-refused");

    // Exactly one request: a refusal is an answer, so it must not be tried again as a lost
    // connection would be.
    EXPECT_EQ(server.Count("PLAY_ARCADE_GAME_4"), 1);
    EXPECT_TRUE(Windows::IsOpen(kPlayArcadeGameScreen));
    EXPECT_EQ(server.Balance(player.id, kTokens), 4);
    EXPECT_EQ(Config().GetCurrencyAmount(kTokens), 4);
}

TEST_F(ArcadeTest, TheMissionListOffersOnlyWhatIsUnlocked) {
    LaunchWith(Json::Parse(kSecondStage));
    for (int opening = 0; opening < 2; ++opening) {
        ui.Tap("MissionHead");
        WaitForWindow(kMissionListScreen);
        // The 47% agrees with the mean of the three stages: (100 + 40 + 0) / 3 is 46.7, rounded
        // up.
        EXPECT_EQ(ui.Text("missionContainer"),
                  "Lift-off 47% complete Play Mission 1 Moon base " + Localization::GetString("lbl_mission_locked"));
        Snapshot(kMissionListScreen);
        ui.Tap("MissionListScreen/Back");
    }
}

TEST_F(ArcadeTest, ChoosingAMissionRebuildsTheTabInItsColours) {
    Json userInfos = Json::Parse(kSecondStage);
    // With progress in both missions the app starts in the second, and the index of -1 shows as
    // 0%.
    userInfos["userMissionProgressInfos"].Add(Json::Parse(R"({"missionNumber": 2, "stageMissionProgress": [
        {"stageIndex": 0, "activeMainQuest": {"questRef": "quest_401", "index": -1}}]})"));
    LaunchWith(userInfos);
    EXPECT_EQ(Stages().at(0), "Tower Topple   0%|playButton");
    OpenStage("4");
    EXPECT_EQ(ui.Get<Image>("StageViewScreen/targetGraphics").GetColor(), Color::Hex(0x1D3F70));
    Snapshot("StageViewScreen-mission-2");
    ui.Tap("StageViewScreen/Back");

    ui.Tap("MissionHead");
    WaitForWindow(kMissionListScreen);
    Snapshot("MissionListScreen-unlocked");
    ui.Tap("Play Mission 1");
    WaitForLobby();
    EXPECT_EQ(UserData::I().CurrentMission(), 1);
    // One choice must be reported once, even though the whole tab is rebuilt for it.
    EXPECT_EQ(TrackedEvents("mission_activate").size(), 1);
    EXPECT_EQ(Stages().size(), 3);
    OpenStage("2");
    EXPECT_EQ(ui.Get<Image>("StageViewScreen/targetGraphics").GetColor(), Color::Hex(0x3B3570));
}

// The arcade's own screens leave by playing their close clip forwards, where most windows play it backwards.
TEST_F(ArcadeTest, TheArcadeScreensLeaveWithTheirCloseClipPlayedForwards) {
    LaunchWith(Json::Parse(kSecondStage));
    const auto leave = [&](const std::string& window) {
        const QXL_BaseWindow& shown = *QXL_WindowManager::I().GetWindow(window);
        ui.Tap(window + "/Back");
        // Read after the tap, when the close clip is already set. One frame later a clip played
        // forwards has a greater time, and one played backwards a smaller one.
        const float start = shown.Time();
        RunFrame();
        Snapshot(window + "-leaving");
        EXPECT_GT(shown.Time(), start) << window;
        RunFor(0.3);
        EXPECT_FALSE(Windows::IsOpen(window));
    };
    OpenStage("2");
    ui.Tap("StageViewScreen/Quests");
    WaitForWindow(kStageQuestScreen);
    // The quest screen was opened from the stage view and covers it, so it has to leave first for
    // the other's Back button to be reached.
    leave(kStageQuestScreen);
    leave(kStageViewScreen);
    ui.Tap("MissionHead");
    WaitForWindow(kMissionListScreen);
    leave(kMissionListScreen);
    ui.Tap("TopBar/Backpack");
    WaitForWindow(kBackpackScreen);
    leave(kBackpackScreen);
}

TEST_F(ArcadeTest, TheBackpackAddsUpCompletedSetsAndMarksANewPrizeUntilOpened) {
    // Balloon, rainbow and sun make one completed set, worth +10, however many balloons there are.
    // In the other set the amount of 0 does not count and the second ice cream adds nothing, hence
    // "2/3".
    LaunchWith(Json::Parse(R"({"userInventoryInfos": {"prizes": [
        {"item": "prize_balloon", "amount": 3}, {"item": "prize_rainbow", "amount": 1}, {"item": "prize_sun", "amount": 1},
        {"item": "prize_donut", "amount": 1}, {"item": "prize_icecream", "amount": 2}, {"item": "prize_soda", "amount": 0}]}})"));
    // Flagged before the relaunch, so the mark has to outlast the running app and not merely sit
    // in its memory.
    BackpackPrizeUtils::I().FlagPrizeAsNew("prize_sun");
    Relaunch();
    WaitForLobby();
    EXPECT_EQ(ui.Text("newPrizeCountText"), "1") << "a prize stays new until the backpack is opened";
    ui.Tap("TopBar/Backpack");
    WaitForWindow(kBackpackScreen);
    Snapshot(kBackpackScreen);
    EXPECT_EQ(ui.Text("allTicketBonusText"), "+10 tickets on every run");
    for (const char* text : {"Mission 1", "lbl_set_completed", "2/3", "Complete the set for +15 tickets a run", "NEW",
                             "More sets unlock at Mission 2", "getPrizesBtn"}) {
        EXPECT_TRUE(ui.Shows(std::string("BackpackScreen/") + text)) << text;
    }
    EXPECT_FALSE(ui.Shows("BackpackScreen/Mission 2"));

    ui.Tap("BackpackScreen/Back");
    EXPECT_FALSE(ui.Shows("newPrizeCountText"));
    ui.Tap("TopBar/Backpack");
    WaitForWindow(kBackpackScreen);
    EXPECT_FALSE(ui.Shows("NEW"));
    // Opening the backpack a second time must not add its rows to those of the first.
    EXPECT_EQ(ui.Get("BackpackScreen/content").ChildCount(), 4);
}

}  // namespace
}  // namespace zelto
