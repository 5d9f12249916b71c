/*
 * Drives the lobby's feed tab through taps on the running app while a test server plays the
 * backend, then checks tile texts, sizes, covers and stored state. A test usually launches,
 * changes the catalogue with Edit, lets the app fetch it again and reads the outcome through Names
 * or Pick. Pick renames the tile nodes, so a path that begins with "Tile" means the tile picked
 * last, and a rebuilt feed needs a new Pick. Faults injected before the launch also hit the first
 * loading, while those injected later hit only what is requested from then on.
 */
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitionWexorsUpdater.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/FeedTab.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/device/AddressOpener.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

// The order matters: tests compare the whole list with what is on screen, from the top down.
// "Tournament time" is the promotion promo-1, and the last name belongs to free-play-1, so not
// every entry is a paid competition.
const std::vector<std::string> kSeededFeed = {
    "Cloud Hopper", "Brick Storm",  "Star Drift",        "Tournament time",
    "Quick Tap",    "Tower Topple", "Star Drift Sprint", "Brick Storm Free Play"};

class FeedTest : public JourneyTest {
protected:
    void LaunchToFeed() {
        LaunchToLobby();
        ui.Tap("TabBar/btn_tab_compete");
    }

    // Looks the lobby up at each call instead of keeping it, because tests close the window or
    // load another scene and the tab is then a different object. The lobby must be open, as the
    // result of Find is used at once.
    static FeedTab& Feed() { return LobbyScreen::Find()->GetFeedTab(); }

    /// From the top of the list down.
    static std::vector<std::string> Names() {
        // Reads the labels and not the catalogue, so the result is what the player sees: a name
        // edited to "Wide[wide][small]" is expected here as "Wide".
        std::vector<std::string> names;
        for (LobbyTile* tile : Feed().GetNode().GetComponentsInChildren<LobbyTile>()) {
            names.push_back(tile->GetNode().FindDescendant("gameNameText")->GetComponent<Label>()->Text());
        }
        return names;
    }

    /// Names the tile of that competition "Tile", so that `ui` can look into it.
    static LobbyTile& Pick(const std::string& id) {
        // Every call renames all tiles, which takes the name "Tile" away from the one picked
        // before. The id must belong to a tile in the feed, since the reference is still empty
        // after the loop otherwise.
        Ref<LobbyTile> picked;
        for (LobbyTile* tile : Feed().Tiles()) {
            // The whole address is compared: "cloud-hopper-1" matches "/wexors/cloud-hopper-1" but
            // not the next round, "/wexors/cloud-hopper-2".
            const bool isIt = tile->Wexor()->header.url == "/wexors/" + id;
            tile->GetNode().SetName(isIt ? "Tile" : "Other");
            if (isIt) picked = tile;
        }
        return *picked;
    }

    // Brings edits made on the server into the feed. The wait comes last because tiles can be held
    // back until their covers have loaded, and Names would still give the old feed before that.
    void RefreshCatalogue() {
        CompetitionWexorsUpdater::I().TryUpdateWexors();
        Settle();
        WaitUntil([] { return Feed().Inited(); }, "the covers");
    }

    // Position 1 is the top of the list and 0 its end, so 0.2 is close to the bottom.
    void SnapshotAt(float position, const std::string& name) {
        ui.Get<ScrollView>("FeedTab").SetVerticalNormalizedPosition(position);
        Snapshot(name);
    }
};

TEST_F(FeedTest, ShowsEachCompetitionOnceAsATileOfItsKind) {
    LaunchToFeed();
    EXPECT_THAT(Names(), ElementsAreArray(kSeededFeed));
    // Six is less than the eight names above: not every tile in the feed counts as a game tile.
    EXPECT_EQ(Feed().GameTilesInited(), 6);
    SnapshotAt(1, "FeedTab");
    SnapshotAt(0.5f, "FeedTab-middle");
    SnapshotAt(0, "FeedTab-end");

    Pick("brick-storm-1");
    // The clock runs on while the test works, so the last digit is left open: "26:5." accepts
    // 26:50 to 26:59. The dollar sign is escaped because it would otherwise mark the end of the
    // text.
    EXPECT_THAT(ui.Text("Tile"),
                testing::MatchesRegex("Brick Storm 26:5. left \\$100 in prizes Practice Compete First run is free"));
    Pick("promo-1");
    EXPECT_THAT(ui.Text("Tile"),
                testing::MatchesRegex("29:5.:.. Tournament time Climb the tiers for gems and tickets. *"));
    Pick("free-play-1");
    EXPECT_EQ(ui.Text("Tile"), "Brick Storm Free Play Just for fun Play");

    // The lobby is opened a second time within the same launch. Comparing the full list afterwards
    // catches doubled tiles as well as lost ones.
    Windows::CloseAtOnce(WindowNames::kLobbyScreen);
    Windows::Open(WindowNames::kLobbyScreen);
    RunFor(0.5);
    ui.Tap("TabBar/btn_tab_compete");
    EXPECT_THAT(Names(), ElementsAreArray(kSeededFeed));
}

TEST_F(FeedTest, AnEndedCompetitionOffersOnlyARefreshUntilItsNextRoundTakesItsPlace) {
    LaunchToFeed();
    // With this request failing, the app cannot learn of the next round, so the ended tile stays
    // long enough to be examined. The fault has to be in place before the calendar moves.
    server.Inject({.pattern = "/api/tabs", .times = Fault::kAlways});
    AdvanceCalendar(5h + 1min);
    RunFor(1.1);
    ui.Tap("TabBar/btn_tab_store");
    ui.Tap("TabBar/btn_tab_compete");
    Pick("cloud-hopper-1");
    EXPECT_EQ(ui.Text("Tile"), "Cloud Hopper Tile over $250 in prizes Refresh");
    Snapshot("FeedTab-ended");

    server.ClearFaults();
    // The next round has the same name and the same place in the list, so names cannot show that
    // it has come. Its own address can, and a header sprite under it means that the picture is
    // there too.
    WaitUntil([] { return Feed().HeaderSprite("/wexors/cloud-hopper-2") != nullptr; }, "the next round");
    EXPECT_THAT(Names(), ElementsAreArray(kSeededFeed));
    Pick("cloud-hopper-2");
    EXPECT_THAT(ui.Text("Tile"),
                testing::MatchesRegex("Cloud Hopper 11:5. left .* Practice Compete First run is free"));
}

TEST_F(FeedTest, ARefreshStartsTheAppAfreshAndAPracticeRunTakesItsTilesKindAndCover) {
    LaunchToFeed();
    // Puts the tile into its ended state without moving the calendar, which leaves the other
    // competitions open for the practice run below.
    Pick("cloud-hopper-1").SetTimeout();
    ui.Tap("Tile/Refresh");
    WaitForScene("StartLoader");
    WaitForLobby();

    ui.Tap("TabBar/btn_tab_compete");
    // The cover is fetched before the tap, while the tile is still at hand, and is later compared
    // with the one remembered for the run. The tile is picked anew because the restart has
    // replaced the whole lobby.
    const SpritePtr cover = Pick("star-drift-1").Form().Cover();
    ui.Tap("Tile/Practice");
    WaitForWindow("PlayPracticeScreen");
    EXPECT_TRUE(ui.Shows("Star Drift"));
    EXPECT_EQ(UserData::I().lastGameCover, cover);
    EXPECT_EQ(TransitionManager::I().WexorType(), LobbyTileTypes::FirstTime);
}

TEST_F(FeedTest, NameTagsShapeATileAndKeepItToItsLobbyVersion) {
    LaunchToFeed();
    const Vec2 normal = Pick("cloud-hopper-1").Form().GetRect().Size();
    // The tags in brackets steer the tile and are not shown. At the start [lobby_2] hides Brick
    // Storm and [lobby_0] does not hide Star Drift, so Star Drift moves up to index 1.
    Edit("cloud-hopper-1", "name", "Wide[wide][small]");
    Edit("brick-storm-1", "name", "Second[lobby_2]");
    Edit("star-drift-1", "name", "A name of many more letters than a tile has room for[lobby_0][small]");
    Edit("promo-1", "name", "Mini[mini][small]");
    RefreshCatalogue();
    EXPECT_EQ(Names()[0], "Wide");
    EXPECT_THAT(Names()[1], testing::EndsWith("room for"));
    const Vec2 wide = Pick("cloud-hopper-1").Form().GetRect().Size();
    // A normal tile has 0.9 of the full width, and [small] halves the height. A normal tile of 900
    // by 450 would thus become 1000 by 250.
    EXPECT_NEAR(wide.x, normal.x / 0.9f, 0.1f);
    EXPECT_NEAR(wide.y, normal.y / 0.9f / 2, 0.1f);
    Snapshot("FeedTab-forms");

    // Changing the version swaps two tiles: "Second" appears and the [lobby_0] tile goes. The list
    // then begins Wide, Second, Mini, which is why the promotion is still at index 2.
    Service<Settings>().Set("abValues", Json::Object({{"LobbyVersion", 2}}));
    WaitUntil([] { return Names()[1] == "Second"; }, "the other version's tile");
    EXPECT_EQ(Names()[2], "Mini");
}

TEST_F(FeedTest, AFeedWithoutGamesOpensOnceOneAppears) {
    StoreSignedInPlayer();
    // All of this happens before the launch, so the app never sees a filled feed. The loop covers
    // the eight seeded entries, and the tag [lobby_7] keeps each of them out of this lobby
    // version.
    server.Remove("tournaments", "");
    server.Remove("banners", "");
    for (const char* id : {"cloud-hopper", "brick-storm", "star-drift", "promo", "quick-tap", "tower-topple",
                           "star-sprint", "free-play"}) {
        Edit(std::string(id) + "-1", "name", "Hidden[lobby_7]");
    }
    LaunchToLobby();
    // With no tournaments left on the server, this button leads to the arcade tab.
    ui.Tap("TabBar/btn_tab_tournaments");
    EXPECT_TRUE(ui.Shows("ArcadeTab"));
    ui.Tap("TabBar/btn_tab_compete");
    EXPECT_TRUE(ui.Shows("dsc_feed_empty"));
    Snapshot("FeedTab-empty");

    ui.Tap("TabBar/btn_tab_store");
    // The new name carries no tag, so this is the one entry of the eight that may be shown again.
    Edit("quick-tap-1", "name", "Back");
    RefreshCatalogue();
    ui.Tap("TabBar/btn_tab_tournaments");
    EXPECT_THAT(Names(), ElementsAre("Back"));
    EXPECT_FALSE(ui.Shows("dsc_feed_empty"));
}

TEST_F(FeedTest, TilesWhoseCoversFailAreShownAllTheSame) {
    // Injected before the launch, so that no cover gets through even at the first loading.
    server.Inject({.pattern = "/storage/", .times = Fault::kAlways});
    LaunchToFeed();
    EXPECT_THAT(Names(), ElementsAreArray(kSeededFeed));
    // The tile falls back to the cover that comes with the app.
    EXPECT_EQ(Pick("cloud-hopper-1").Form().Cover(), Sprite::Load("art/lobby/cover"));
    Snapshot("FeedTab-no-covers");
}

TEST_F(FeedTest, ACoverMayArriveAfterItsTileOrItsSceneIsGone) {
    LaunchToFeed();
    // The request for this one picture stays unanswered, while other covers load as usual.
    server.Inject({.pattern = "/storage/tile-podium", .kind = Fault::Kind::Hang, .times = Fault::kAlways});
    // The first pass leaves a tile waiting for its cover, and the second replaces that tile while
    // it waits. Neither name may show yet. RefreshCatalogue is not used here, as its wait for the
    // covers could not end.
    for (const char* name : {"Replaced", "Left behind"}) {
        Edit("brick-storm-1", "image_url", server.Url() + "/storage/tile-podium.png");
        Edit("brick-storm-1", "name", name);
        CompetitionWexorsUpdater::I().TryUpdateWexors();
        Settle();
        EXPECT_THAT(Names(), Not(Contains(name)));
    }
    // Loading the scene takes away the lobby whose tile is still waiting. The fault is lifted only
    // after a frame of the new scene, so the picture can no longer find its old tile.
    Scene::Load("Main");
    RunFrame();
    server.ClearFaults();
    WaitForLobby();
    ui.Tap("TabBar/btn_tab_compete");
    EXPECT_EQ(Names()[1], "Left behind");
}

TEST_F(FeedTest, EveryTileSaysWhatItsNextRunCostsAndLeadsToTheStoreWithoutLives) {
    StoreSignedInPlayer();
    // A score on the server makes these two count as played before the app first asks. The player
    // has to be stored earlier, as the scores are filed under player.id.
    for (const char* url : {"/wexors/cloud-hopper-1", "/wexors/tower-topple-1"}) server.AddScore(player.id, url, 10);
    LaunchToFeed();
    // Tiles of every kind, played and not.
    const std::vector<std::pair<std::string, std::string>> cases{{"tower-topple-1", "Try again Costs 1 life"},
                                                                 {"cloud-hopper-1", "Try again Costs 1 life"},
                                                                 {"brick-storm-1", "Compete First run is free"},
                                                                 {"star-sprint-1", "Compete First run is free"}};
    for (const auto& [id, button] : cases) {
        Pick(id);
        EXPECT_EQ(ui.Text("Tile/competitionPlayButton"), button) << id;
    }
    SnapshotAt(0.2f, "FeedTab-after-run");

    server.SetBalance(player.id, "hard_currency_2", 0);
    // The balance was changed on the server behind the app's back, so the lobby has to be told to
    // fetch it before "GetMore" can read 0.
    LobbyScreen::Find()->UpdateExtraLives();
    Settle();
    EXPECT_EQ(ui.Text("GetMore"), "0");
    for (const char* id : {"tower-topple-1", "cloud-hopper-1"}) {
        Pick(id);
        EXPECT_EQ(ui.Text("Tile/competitionPlayButton"), "No lives left Get an extra life") << id;
    }
    SnapshotAt(0.2f, "FeedTab-no-lives");
    // "Tile" is still cloud-hopper-1, from the last pass of the loop. Without lives its button
    // leads to the store instead of into a run.
    ui.Tap("Tile/competitionPlayButton");
    EXPECT_TRUE(ui.Shows("StoreTab"));
    ui.Tap("StoreTab/closeButton");
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kFeedTab);  // Though there are tournaments too.
    // A first run costs nothing, so this tile keeps its offer even with 0 lives.
    Pick("brick-storm-1");
    EXPECT_EQ(ui.Text("Tile/competitionPlayButton"), "Compete First run is free");
}

TEST_F(FeedTest, APromotionOpensItsAddressAndNeverKeepsItsSpinner) {
    LaunchToFeed();
    std::vector<std::string> opened;
    // Records each address that is handed on for opening, in order.
    Service<AddressOpener>().opened.Subscribe(this, [&](const std::string& address) { opened.push_back(address); });
    // A web address, an address with the app's own scheme and no address at all. Only the first
    // may reach the opener, and the bracketed part is cut from the text in each case, leaving
    // "Sale " with its space.
    for (const char* description : {"Sale [https://example.com/sale]", "Sale [mixpanelzelto://nowhere]", "Sale "}) {
        Edit("promo-1", "description", description);
        RefreshCatalogue();
        Pick("promo-1");
        ui.Tap("Tile");
        EXPECT_FALSE(ui.Shows("Tile/spinner"));
        EXPECT_EQ(ui.Get<Label>("Tile/gameDescText").Text(), "Sale ");
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/sale"));
}

TEST_F(FeedTest, APromotionEndsAlsoWhileItsTabIsHidden) {
    LaunchToLobby();
    server.Inject({.pattern = "/api/tabs", .times = Fault::kAlways});
    // The promotion had about 30 hours left at the start, so 61 hours take it well past its end
    // while the feed has not been opened yet.
    AdvanceCalendar(61h);
    RunFor(1.1);
    ui.Tap("TabBar/btn_tab_compete");
    Pick("promo-1");
    EXPECT_EQ(ui.Text("Tile/timerText"), "00:00:00");
    EXPECT_TRUE(ui.Shows("Tile/refreshButton"));
}

TEST_F(FeedTest, APrivateGameCodeSwapsTheFeedUntilThePlayerLeaves) {
    LaunchToLobby();
    Windows::OpenModal(WindowNames::kEnterCodePanel);
    ui.Type("codeInputField", "Strangers");
    Snapshot("EnterCodePanel");
    ui.Tap("Join");
    WaitForWindow("UnknowCodePanel");
    EXPECT_TRUE(ui.Shows("UnknowCodePanel/strangers"));
    Snapshot("UnknowCodePanel");
    ui.Tap("OK");

    // Case does not matter in a code: this one is stored as "friends", just as "Strangers" was
    // shown as "strangers".
    ui.Type("codeInputField", "FRIENDS");
    ui.Tap("Join");
    // The field changes while the code is being checked. What counts is the code sent with the
    // tap, as the stored value below confirms.
    ui.Get<InputField>("codeInputField").SetText("typed meanwhile");
    WaitForScene("StartLoader");
    WaitForLobby();
    EXPECT_EQ(Service<Preferences>().GetString("customEnvironment"), "friends");
    EXPECT_THAT(Names(), ElementsAre("Friends Cup"));
    EXPECT_TRUE(ui.Shows("privateGameBlock/friends"));
    EXPECT_TRUE(ui.Shows("privateGameBlock/dsc_private_game_leave"));
    Snapshot("FeedTab-private");

    ui.Tap("privateGameBlock/Leave");
    WaitForScene("StartLoader");
    WaitForScene("Main");
    RunFrame();
    // The lobby gets ready under its own spinner.
    ASSERT_TRUE(LobbyScreen::Find()->IsLoading());
    EXPECT_TRUE(ui.Shows("LobbyScreen/loader"));
    EXPECT_FALSE(ui.Shows("LobbyScreen/lbl_tagline"));
    RunFrames(15);  // Past the window's opening.
    EXPECT_EQ(ui.Text("GetMore"), ToText(Lives())) << "the count known before, until the new one comes";
    Snapshot("LobbyScreen-getting-ready");
    WaitForLobby();
    // Back where the public competitions are.
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kFeedTab);
    EXPECT_FALSE(ui.Shows("privateGameBlock"));
    EXPECT_THAT(Names(), ElementsAreArray(kSeededFeed));
}

}  // namespace
}  // namespace zelto
