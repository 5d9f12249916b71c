#include <gmock/gmock.h>

#include "app/lobby/LobbyScreen.h"
#include "foundation/Localization.h"
#include "platform/core/Settings.h"
#include "platform/scene/Scene.h"
#include "support/app/JourneyTest.h"
#include "support/app/Untranslated.h"
#include "ui/windows/QXL_WindowManager.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

TEST(UntranslatedTexts, AreThoseWithLettersThatNeitherTheTableNorTheDataHold) {
    const StringTable table{{"lbl_stage", "STAGE {0}"},
                            {"lbl_tier", "Prize tier reached: {0:0;;none}"},
                            {"lbl_amount", "{0} tickets"},
                            {"lbl_place", "{0}st"},
                            {"lbl_game", "<b>Game</b> over"}};
    const std::vector<std::string> data{"Cloud Hopper[wide]"};
    EXPECT_THAT(UntranslatedTexts({"Stage 1", "PRIZE TIER REACHED: NONE", "500 TICKETS", "21st", "Game over",
                                   "Cloud Hopper", "4297", "12 / 120", "01:05"},
                                  table, data),
                testing::IsEmpty());
    EXPECT_THAT(
        UntranslatedTexts({"Mission 1", "Cloud Hoppers", "STAGES 1", "lbl_stage", "Gameover", "[wide]", "ЭТАП 1"},
                          table, data),
        testing::ElementsAre("Mission 1", "Cloud Hoppers", "STAGES 1", "lbl_stage", "Gameover", "[wide]", "ЭТАП 1"));
}

struct Language {
    const char* device;  ///< As the system names it.
    const char* code;    ///< As the string tables are filed.
    const char* quest;   ///< The first quest of the first stage, as a sentence of the language.
};

/// A tour of the main screens in each language. Each `Snapshot` expects every text on screen to come from the string
/// table of the language, or from the server's data.
class LanguagesTest : public JourneyTest, public testing::WithParamInterface<Language> {
protected:
    void Look(const std::string& screen) {
        ui.Settle();
        Snapshot(screen + "-" + GetParam().code);
    }
};

TEST_P(LanguagesTest, TheDevicesLanguageHoldsFromTheFirstFrameOnEveryScreen) {
    Service<Settings>().Set("language", GetParam().device);
    Launch();
    RunFrames(2);
    EXPECT_EQ(Localization::I().CurrentLanguage(), GetParam().code);
    Look("Splash");
    WaitForWindow("HowItWorksVideo");
    RunFor(8);
    Look("HowItWorksVideo");
    RunFor(14);
    ui.Tap("btn_lets_play");
    WaitForWindow("AltLogInScreen");
    ui.Tap("btn_get_started");
    RunFor(0.3);
    ui.Type("5550104242");
    ui.PressKey(KeyCode::Return);
    ui.WaitFor("btn_resend_code");
    RunFor(1.1);
    Look("AltLogInScreen-code");

    StoreSignedInPlayer();
    Relaunch();
    WaitForLobby();
    const std::pair<int, const char*> tabs[] = {{LobbyScreen::kArcadeTab, "ArcadeTab"},
                                                {LobbyScreen::kFeedTab, "FeedTab"},
                                                {LobbyScreen::kStoreTab, "StoreTab"},
                                                {LobbyScreen::kTournamentsTab, "ArcadeTournamentTab"},
                                                {LobbyScreen::kProfileTab, "ProfileTab"}};
    for (const auto& [index, tab] : tabs) {
        LobbyScreen::Find()->SetTabIndex(index);
        RunFor(0.5);
        Look(tab);
    }
    LobbyScreen::Find()->SetTabIndex(LobbyScreen::kTournamentsTab);
    ui.Tap("btn_tile_prizes");
    WaitForWindow("PrizeExplanationPanel");
    Look("PrizeExplanationPanel");
    ui.Tap("PrizeExplanationPanel/Back");

    Windows::Open("MenuScreen");
    ui.Tap("MenuScreen/lbl_how_it_works");
    for (const char* slide : {"HowItWorksScreen", "HowItWorksScreen-compete", "HowItWorksScreen-win"}) {
        RunFor(3.3);
        Look(slide);
        ui.Tap("HowItWorksScreen/buttonContinue");
    }
    RunFor(3);
    Look("HowItWorksScreen-arcade");
}

/// Three quarters of a caption: the least size at which a text still reads on a phone.
constexpr float kLeastLegibleSize = 25;

/// A text that does not fit its place wraps, or the language says it in fewer letters; none shrinks out of reach. And
/// what the app puts together reads as a sentence of the language.
TEST_P(LanguagesTest, NoWindowDrawsATextTooSmallToRead) {
    Service<Settings>().Set("language", GetParam().device);
    LaunchToLobby();
    const auto expectLegible = [](const std::string& where, Node& scope) {
        EXPECT_THAT(Ui::TextsDrawnBelow(scope, kLeastLegibleSize), testing::IsEmpty()) << where;
    };
    OpenStage("1");
    EXPECT_THAT(ui.Text("mainQuestItem"), testing::HasSubstr(GetParam().quest));
    expectLegible("stage", Scene::Root());
    Look("StageViewScreen");
    ui.Tap("StageViewScreen/Quests");
    WaitForWindow("StageQuestScreen");
    expectLegible("quests", Scene::Root());
    Look("StageQuestScreen");

    for (const int tab : {LobbyScreen::kArcadeTab, LobbyScreen::kFeedTab, LobbyScreen::kStoreTab,
                          LobbyScreen::kTournamentsTab, LobbyScreen::kProfileTab}) {
        LobbyScreen::Find()->SetTabIndex(tab);
        RunFor(0.5);
        expectLegible("tab " + std::to_string(tab), LobbyScreen::Find()->GetNode());
    }
    const auto expectEveryWindowLegible = [&](std::string_view scene) {
        ForEachWindow(scene, [&](const std::string& name) {
            expectLegible(std::string(scene) + ": " + name, QXL_WindowManager::I().GetWindow(name)->GetNode());
        });
    };
    expectEveryWindowLegible("Main");

    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    WaitForPlayButton();
    expectEveryWindowLegible("PlayScene");
}

INSTANTIATE_TEST_SUITE_P(Each, LanguagesTest,
                         testing::Values(Language{"en", "en", "Collect 3 stars"},
                                         Language{"fr", "fr", "Ramassez 3 étoiles"},
                                         Language{"ru", "ru", "Соберите 3 звезды"},
                                         Language{"es", "sp", "Consigue 3 estrellas"},
                                         Language{"pt", "pt", "Colete 3 estrelas"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace zelto
