/*
 * Starts games from the lobby and checks that play really begins, by looking for a named hero in
 * the scene once the run has gone on for a while. Both tests share one helper for that path, and
 * the second also checks the screen's shape.
 */
#include "engine/core/WBaseEnviromentManager.h"
#include "platform/graphics/Screen.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

class SampleGamesJourney : public JourneyTest {
protected:
    /// Plays into the game, whose project and assets come from the sandbox.
    void PlayInto(PlayTypes type, const std::string& id, std::string_view hero) {
        LaunchToLobby();
        OpenPlayScene(type, id);
        StartRun();
        RunFor(5);
        EXPECT_TRUE(WBaseEnviromentManager::GetInstance()->GetObject(hero));
    }
};

TEST_F(SampleGamesJourney, TheFirstStageIsTheClimber) {
    PlayInto(PlayTypes::Arcade, "1", "Hopper");
    Snapshot("StageInPlay");
}

TEST_F(SampleGamesJourney, ALandscapeGameTurnsTheScreen) {
    PlayInto(PlayTypes::Practice, "tower-topple-1", "Sling");
    EXPECT_GT(Screen::I().Size().x, Screen::I().Size().y);
    Snapshot("LandscapeGameInPlay");
}

}  // namespace
}  // namespace zelto
