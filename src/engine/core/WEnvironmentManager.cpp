/*
 * Pauses and resumes a game, switches its sounds and names the categories of joins. A pause
 * consists of a flag, stopped sounds and a time scale of zero, and unpausing reverses all three.
 * Sound requests go to every behaviour of every scene object.
 */
#include "engine/core/WEnvironmentManager.h"

#include "engine/core/WSceneObject.h"
#include "engine/core/rules/WEventManager.h"
#include "platform/scene/Time.h"

namespace zelto {

WEnvironmentManager* WEnvironmentManager::GetInstance() {
    // Null both without an environment and with one of another kind.
    return dynamic_cast<WEnvironmentManager*>(WBaseEnviromentManager::GetInstance());
}

void WEnvironmentManager::PauseScene() {
    isPaused = true;
    SetPlayStateAllSoundBehaviours(false);
    Time::SetScale(0);
}

void WEnvironmentManager::UnpauseScene() {
    isPaused = false;
    SetPlayStateAllSoundBehaviours(true);
    // Returns to normal speed, whatever the scale was before the pause.
    Time::SetScale(1);
}

void WEnvironmentManager::SetPlayStateAllSoundBehaviours(bool playing) const {
    for (const WSceneObject* object : SceneObjects()) {
        for (WBehavior* behavior : object->Behaviors()) behavior->SetSoundPlaying(playing);
    }
}

void WEnvironmentManager::SetGameMute(bool mute) const {
    for (const WSceneObject* object : SceneObjects()) {
        for (WBehavior* behavior : object->Behaviors()) behavior->SetSoundMuted(mute);
    }
}

void WEnvironmentManager::RenameObjects(WBehavior& behavior, const std::string& behaviorName, const WObject& obj,
                                        bool behaviorRunning) {
    const std::string name = "Join to " + obj.GetNode().Name();
    // Nothing to do when the name is current, as for "Join to Ball" while the object is still
    // called "Ball".
    if (behaviorRunning || name == behaviorName) return;
    behavior.ChangeCategoryName(name);
    // The behaviour keeps its name, so the phrases must keep it too.
    EventManager().RenameBehaviorPhrases(behavior.ThisObject(), behaviorName, name,
                                         WEventManager::Renaming::CategoryOnly);
}

}  // namespace zelto
