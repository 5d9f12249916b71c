/*
 * Answers the two buttons of the exit question: cancelling closes it and brings back the pre-play
 * window, while exiting plays a sound and lets `PlaySceneManager` leave the game.
 */
#include "app/competitions/play/ExitPlayConfirmationScreen.h"

#include "app/competitions/play/PlaySceneManager.h"
#include "app/competitions/play/PrePlayScreen.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ExitPlayConfirmationScreen::Describe(Fields<ExitPlayConfirmationScreen>& layout) {
    layout.Handler("OnButtonCancelClicked", &ExitPlayConfirmationScreen::OnButtonCancelClicked);
    layout.Handler("OnButtonExitAnywayClicked", &ExitPlayConfirmationScreen::OnButtonExitAnywayClicked);
}

void ExitPlayConfirmationScreen::OnButtonCancelClicked() {
    Windows::Close(WindowNames::kExitPlayConfirmationScreen);
    // The pre-play window is looked up at the press and opened again, so the player can still go
    // on from there.
    PrePlayScreen::Current().Open();
}

void ExitPlayConfirmationScreen::OnButtonExitAnywayClicked() {
    AudioWrapper::I().PlaySfx("exit");
    PlaySceneManager::I().TransitFromGame();
}

}  // namespace zelto
