/*
 * Covers the play scene while a game is fetched, switching between a bare wait, a wait with a
 * spinner and a failure with a button to retry. One delayed routine brings in the spinner, and
 * each change of state stops it first, so that it cannot alter a state it was not started for. The
 * buttons hand control back to `PlaySceneManager`.
 */
#include "app/flow/GameFetchCover.h"

#include "app/flow/PlaySceneManager.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"

namespace zelto {
namespace {

/// Real seconds of waiting before the spinner and the way out show.
constexpr float kPatience = 0.3f;

}  // namespace

void GameFetchCover::Describe(Fields<GameFetchCover>& layout) {
    layout.Required("spinner", &GameFetchCover::spinner);
    layout.Required("loadAgainText", &GameFetchCover::loadAgainText);
    layout.Required("loadAgainButton", &GameFetchCover::loadAgainButton);
    layout.Required("exitButton", &GameFetchCover::exitButton);
    layout.Handler("OnButtonLoadAgainClicked", &GameFetchCover::OnButtonLoadAgainClicked);
    layout.Handler("OnButtonExitClicked", &GameFetchCover::OnButtonExitClicked);
}

void GameFetchCover::ShowWaiting() {
    SetActive(true);
    for (const Ref<Node>& node : {spinner, loadAgainText, loadAgainButton, exitButton}) node->SetActive(false);
    // A second call during a wait starts the delay anew instead of leaving two routines running.
    showingSpinner.Stop();
    showingSpinner = ShowSpinnerAfterAMoment();
}

Routine GameFetchCover::ShowSpinnerAfterAMoment() {
    co_await RealSeconds(kPatience);
    spinner->SetActive(true);
    exitButton->SetActive(true);
}

void GameFetchCover::ShowFailure() {
    // Without this, a failure after 0.1 seconds would have the spinner appear over the retry
    // button at 0.3 seconds.
    showingSpinner.Stop();
    SetActive(true);
    spinner->SetActive(false);
    for (const Ref<Node>& node : {loadAgainText, loadAgainButton, exitButton}) node->SetActive(true);
}

void GameFetchCover::Hide() {
    showingSpinner.Stop();
    SetActive(false);
}

void GameFetchCover::OnButtonLoadAgainClicked() {
    PlaySceneManager::I().TransitToGame();
}

void GameFetchCover::OnButtonExitClicked() {
    AudioWrapper::I().PlaySfx("back");
    // Also stops the delayed spinner before the scene is left.
    Hide();
    PlaySceneManager::I().TransitFromGame();
}

}  // namespace zelto
