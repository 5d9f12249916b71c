/*
 * Follows which scene comes up when the app returns from a pause or the lobby is asked for,
 * depending on whether the current competition has ended. The game is given to both the transition
 * manager and the play scene's manager, and a frame is run after a request so that the scene
 * change takes effect.
 */
#include "app/common/TransitionManager.h"

#include "app/competitions/play/PlaySceneManager.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class TransitionManagerTest : public RuntimeTest {
protected:
    TransitionManagerTest() {
        // The scenes are empty, so switching between them needs no layouts.
        for (const char* name : {"StartLoader", "Main", "PlayScene"}) Scene::Register(name, [] {});
        TransitionManager::Init();
    }

    /// Enters a play scene whose game's competition ends at `end`.
    void Play(DateTime end) {
        Scene::Load("PlayScene");
        RunFrame();
        ZeltoBuilder::ApiDataWexor game;
        game.header.competitionEndOn = end;
        TransitionManager::I().SetWexor(game);
        PlaySceneManager::I().SetCurrentWexor(game);
        PlaySceneManager::I().SetEnabled(false);  // It only has to hold the game.
    }

    std::string SceneAfterReturning() {
        Service<Application>().SetPaused(true);
        Service<Application>().SetPaused(false);
        RunFrame();
        return Scene::CurrentName();
    }
};

TEST_F(TransitionManagerTest, ReturningToAnEndedCompetitionLeadsToTheLoader) {
    // The smallest date stands for a competition without an end, although it lies in the past.
    Play(DateTime::Min());
    EXPECT_EQ(SceneAfterReturning(), "PlayScene");

    Play(DateTime::UtcNow().AddSeconds(10));
    EXPECT_EQ(SceneAfterReturning(), "PlayScene");
    // Stopped game time must not keep the competition open: its end goes by the clock, which
    // RunFor still moves. The way to the loader has to set the scale back to 1.
    Time::SetScale(0);
    RunFor(10);
    EXPECT_EQ(SceneAfterReturning(), "StartLoader");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TransitionManagerTest, OnlyThePlayScenesGameCanDivertTheWayToTheLobby) {
    Play(DateTime::UtcNow());
    TransitionManager::I().LoadMainScreen();
    RunFrame();
    EXPECT_EQ(Scene::CurrentName(), "StartLoader");

    // The same call now starts from the loader. The transition manager still holds the ended game,
    // as the check below shows, yet the way leads to Main and a return from pause stays there.
    TransitionManager::I().LoadMainScreen();
    RunFrame();
    EXPECT_EQ(SceneAfterReturning(), "Main");
    EXPECT_TRUE(TransitionManager::I().CurrentWexor());
    EXPECT_EQ(TransitionManager::I().CurrentPlayType(), PlayTypes::Arcade);
}

}  // namespace
}  // namespace zelto
