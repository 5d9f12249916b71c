/*
 * Turns the buttons over a running game into calls to `PlayManager`, then opens the pre-play
 * window with the buttons that fit the game's state.
 */
#include "app/competitions/play/GameScreen.h"

#include "app/competitions/play/PrePlayScreen.h"
#include "app/flow/PlayManager.h"
#include "platform/layout/Fields.h"

namespace zelto {

void GameScreen::Describe(Fields<GameScreen>& layout) {
    layout.Required("pauseButton", &GameScreen::pauseButton);
    layout.Required("exitButton", &GameScreen::exitButton);
    layout.Handler("OnButtonPauseClicked", &GameScreen::OnButtonPauseClicked);
    layout.Handler("OnButtonExitClicked", &GameScreen::OnButtonExitClicked);
}

void GameScreen::OnEnable() {
    pauseButton->SetActive(false);
    exitButton->SetActive(false);
    PlayManager::I().onPastGameGameOver.Resubscribe(this, &GameScreen::OnPastGameGameOver);
}

void GameScreen::OnPastGameGameOver() {
    exitButton->SetActive(true);
}

void GameScreen::OnButtonPauseClicked() {
    PlayManager::I().Pause();
    PrePlayScreen& window = PrePlayScreen::Current();
    // The run is only paused and `isRunned` stays set, so `PlayManager::Play` would resume it;
    // replaying is offered besides.
    window.SetActiveReplayButton(true);
    window.Open();
}

void GameScreen::OnButtonExitClicked() {
    PlayManager::I().Exit();
    exitButton->SetActive(false);
    PrePlayScreen& window = PrePlayScreen::Current();
    // `PlayManager::Exit` stops the game without clearing `isRunned`, so playing on could try to
    // resume a stopped game. Only a replay, which runs it anew, is offered.
    window.SetActivePlayButton(false);
    window.SetActiveReplayButton(true);
    window.Open();
    window.HoldReplayButton();
}

}  // namespace zelto
