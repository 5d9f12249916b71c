/*
 * Switches scenes by name. Both the way to the main scene and the return from the background ask
 * first whether the competition in the play scene has ended, and if so go to the loader.
 */
#include "app/common/TransitionManager.h"

#include "app/common/PlayScene.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace zelto {

void TransitionManager::LoadStartLoaderScreen() {
    Scene::Load(START_LOADER_SCENE_NAME);
}

void TransitionManager::LoadMainScreen() {
    Scene::Load(IsNeedUpdateWexor() ? START_LOADER_SCENE_NAME : MAIN_SCENE_NAME);
}

void TransitionManager::ReloadScene() {
    Scene::Load(Scene::CurrentName());
}

bool TransitionManager::IsNeedUpdateWexor() const {
    const PlayScene* playScene = PlayScene::IfLoaded();
    // The game is optional, so it is tested before its header is read. Outside the play scene, or
    // before the game is fetched, the answer is false.
    return playScene && playScene->CurrentWexor() && playScene->CurrentWexor()->header.HasEnded();
}

void TransitionManager::OnAppPause(bool paused) {
    if (paused || !IsNeedUpdateWexor()) return;
    Time::SetScale(1);  // The game may have been paused, and the loader waits in game time.
    LoadStartLoaderScreen();
}

}  // namespace zelto
