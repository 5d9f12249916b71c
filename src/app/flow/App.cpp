/*
 * Starts the app in a fixed order: the data folder is checked, components and scenes are
 * registered, reporting begins, and only then is the first scene asked for. Each scene is a layout
 * found by the scene's name, so registering a scene stores no more than a way to build it.
 */
#include "app/flow/App.h"

#include "app/common/TransitionManager.h"
#include "app/flow/AppComponents.h"
#include "app/flow/ServerWiring.h"
#include "app/flow/startup/SessionTracker.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "app/services/reporting/CrashlyticsInit.h"
#include "app/services/reporting/ZeltoActivityWrapper.h"
#include "platform/core/FileTrouble.h"
#include "platform/layout/Template.h"
#include "platform/scene/Scene.h"

namespace zelto {
namespace {

constexpr const char* kSplashSceneName = "Splash";

Template SceneLayout(const std::string& name) {
    return Template::Load("scenes/" + name);
}

void RegisterScenes() {
    for (const std::string name : {kSplashSceneName, TransitionManager::START_LOADER_SCENE_NAME,
                                   TransitionManager::MAIN_SCENE_NAME, TransitionManager::kPlaySceneName}) {
        // `name` is captured by value, since the builder runs long after this turn of the loop has
        // ended.
        Scene::Register(name, [name] { SceneLayout(name).Instantiate(); });
    }
}

void StartReporting() {
    Node& reporting = Node::Create("Reporting");
    // Reporting has to outlast the splash scene in which the app begins, so its node is kept when
    // scenes change.
    reporting.KeepAcrossScenes();
    reporting.AddComponent<CrashlyticsInit>();
    AppsFlyerWrapper::Init();
    ZeltoActivityWrapper::Init();
    SessionTracker::Init();
    ConnectServerToReporting();
}

}  // namespace

void PrepareScene(const std::string& name) {
    SceneLayout(name);
}

void StartApp() {
    DataFolder::Check();  // Before anything there is read.
    // Layouts refer to components by registration, so this comes before any scene can be built.
    RegisterAppComponents();
    RegisterScenes();
    StartReporting();
    Scene::Load(kSplashSceneName);
}

}  // namespace zelto
