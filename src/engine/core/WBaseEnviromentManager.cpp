/*
 * Runs the life of a game's scene: it finds the nodes built beforehand, keeps the objects with
 * their classes, groups and pools, and switches between editing and running. `InitOnAwake` has to
 * come first, since it fills the references to cameras and fixed objects that other methods use
 * without a test. `Run` saves the state of the objects and starts them, `Stop` puts them back, and
 * `ClearScene` stops before it removes anything. Behaviours whose nodes have moved collect in
 * `moved` until `LateUpdate`.
 */
#include "engine/core/WBaseEnviromentManager.h"

#include <limits>

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WConstants.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/environment/WindowResizeListener.h"
#include "engine/core/parameters/WGlobalParametersManager.h"
#include "engine/core/rules/WEventManager.h"
#include "engine/core/system/WCameraBehavior.h"
#include "engine/core/system/WInputBehavior.h"
#include "engine/core/system/WSystemBehavior.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace zelto {
namespace {

// Holds a `Ref` and not a plain pointer, so that `GetInstance` does not hand out an environment
// that is gone.
struct CurrentEnvironment {
    Ref<WBaseEnviromentManager> instance;
};

/// For walks whose steps may remove objects.
std::vector<Ref<WObject>> Snapshot(const std::vector<WObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

WBaseEnviromentManager* WBaseEnviromentManager::GetInstance() {
    const auto* current = FindService<CurrentEnvironment>();
    return current ? current->instance.Get() : nullptr;
}

void WBaseEnviromentManager::OnCreate() {
    // The environment created last is the current one.
    Service<CurrentEnvironment>().instance = this;
    eventManager = GetNode().GetOrAddComponent<WEventManager>();
}

void WBaseEnviromentManager::OnDestroy() {
    // Objects that outlast the environment must not point into it.
    objectClasses.Clear();
    groupManager.ForgetAll();
}

void WBaseEnviromentManager::CopyPlacementLater(WBaseBehavior& base) {
    moved.emplace_back(base);
}

void WBaseEnviromentManager::LateUpdate() {
    // What moves again meanwhile waits for the next frame.
    const std::size_t count = moved.size();
    // Goes by index, because `CatchUpWithNode` can append to `moved` and so make it reallocate,
    // which would break an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        if (WBaseBehavior* base = moved[i].Get()) Contain([&] { base->CatchUpWithNode(); });
    }
    // Drops only what was handled: of 5 entries at the start and 2 added meanwhile, the 2 remain.
    moved.erase(moved.begin(), moved.begin() + static_cast<std::ptrdiff_t>(count));
}

template <class T>
T& WBaseEnviromentManager::AddFixedObject(std::string name) {
    Node& node = Node::Create(std::move(name), &GetNode());
    node.AddComponent<WObject>();
    return node.AddComponent<T>();
}

void WBaseEnviromentManager::InitOnAwake() {
    // A second call has to do nothing, or the UI root would be shifted by another 1 and the fixed
    // objects made twice.
    if (systemBehavior) return;
    rootObject = Scene::FindWithTag("Root");
    uiObjects = Scene::FindWithTag("UIRoot");
    uiObjects->SetLocalPosition(uiObjects->LocalPosition() + Vec3(0, 0, 1));
    uiCamera = uiObjects->GetComponentInParent<Camera>();
    cameraBehavior = rootObject->GetComponentInChildren<WCameraBehavior>();
    sceneCamera = cameraBehavior->GetComponent<Camera>();
    cameraBehavior->ThisObject().SetName("Camera");

    inputBehavior = AddFixedObject<WInputBehavior>("Input");
    systemBehavior = AddFixedObject<WSystemBehavior>("System");
    // The input object is not listed, which is why `Run` and `Stop` switch `inputBehavior`
    // separately.
    objects.Add(systemBehavior->ThisObject());
    objects.Add(cameraBehavior->ThisObject());

    const Ref<Node> background = Scene::FindWithTag("Background");
    display.Connect({systemBehavior, cameraBehavior, sceneCamera, uiCamera,
                     background->GetComponentInChildren<SpriteRenderer>(), Scene::FindComponent<ScreenCovers>()});
    InitialState();
    // Comes last, because the handler uses the camera behaviour and the display.
    ZeltoBuilder::WindowResizeListener::I().onWindowResized.Subscribe(this, &WBaseEnviromentManager::OnWindowsResized);
}

void WBaseEnviromentManager::InitialState() {
    systemBehavior->InitialState();
    cameraBehavior->InitialState();
    isRunning = false;
}

void WBaseEnviromentManager::OnWindowsResized() {
    // The value has not changed; the call has it applied again for the new window size.
    cameraBehavior->PropertyUpdated("orthographicSize");
    if (isRunning) display.ShowCover(true);
}

void WBaseEnviromentManager::ClearScene() {
    Stop();
    objectClasses.Clear();
    eventManager->ClearEvents();
    const auto doomed = Snapshot(Objects());
    // Goes backwards and tests each reference, since removing one object can take others with it.
    // The system and the camera carry a plain `WObject` and stay.
    for (auto object = doomed.rbegin(); object != doomed.rend(); ++object) {
        if (*object && (*object)->AsSceneObject()) RemoveObject(**object);
    }
    groupManager.ClearAllGroups();
}

void WBaseEnviromentManager::ResetScene() {
    ClearScene();
    InitialState();
    display.InitializeBackground();
}

void WBaseEnviromentManager::Run() {
    // Only on the way from stopped to running: `Stop` restores the order of the events once, so a
    // repeated `Run` must not change it again.
    if (!isRunning) {
        eventManager->HackEventsOrder();
        display.SaveCanvasScaling();
    }
    display.ShowCover(true);
    // Set before the objects start, so that whatever they do on starting finds the environment
    // running; `ApplyName`, for one, then leaves names alone.
    isRunning = true;
    groupManager.CreateCollidersForAllGroups();
    for (const auto& object : Snapshot(Objects())) {
        // The state is saved before the object starts, so that `StopObjects` can bring back what
        // was there before the run. The second test is needed because the object may be gone after
        // the first call.
        if (object) object->SaveObjectState();
        if (object) object->SetRuntime(true);
    }
    WGlobalParametersManager::I().RandomGenerateAtStart();
    watched.AddListenersToGlobalParameterValueChanges();
    pools.InitPools();
    eventManager->ValidateSentencesForRuntime();
    inputBehavior->SetRuntime(true);
    OnToggleRunningState.Raise(true);
    display.ResizeCanvas(false);
}

void WBaseEnviromentManager::Stop() {
    // The rest of the method also runs when nothing was running, as when `ClearScene` calls it,
    // but the order may only be restored if `Run` has changed it.
    if (isRunning) eventManager->HackRestoreOrder();
    watched.RemoveAllListenersFromGlobalParameterValueChanges();
    display.ShowCover(false);
    display.ResizeCanvas(true);
    // Done while `isRunning` is still true, so resetting an object does not make `ApplyName`
    // rename its node.
    StopObjects();
    pools.CleanPools();
    groupManager.DisableCollidersForAllGroups();
    isRunning = false;
    inputBehavior->SetRuntime(false);
    OnToggleRunningState.Raise(false);
}

void WBaseEnviromentManager::StopObjects() {
    const auto stopping = Snapshot(Objects());
    for (auto place = stopping.rbegin(); place != stopping.rend(); ++place) {
        WObject* object = place->Get();
        if (!object) continue;
        if (object->createdAtRuntime) {
            // A cloned member goes with the clone that owns its group, which is earlier in the list.
            const WObjectGroup* group = groupManager.GroupForObject(*object);
            // A clone without a group, or in a group whose owner belongs to the project, has no
            // such owner to go with and is removed here.
            if (!group || !group->owner->createdAtRuntime) RemoveObject(*object);
        } else {
            // An object that the game has switched off is active again by the time its state is
            // reset.
            object->SetActive(true);
            object->ResetObjectState();
            object->SetRuntime(false);
        }
    }
}

// Only takes the object off the lists and does not destroy it. Classes and groups hold scene
// objects alone, hence the test.
void WBaseEnviromentManager::Forget(WObject& object) {
    objects.Remove(object);
    if (WSceneObject* sceneObject = object.AsSceneObject()) {
        ObjectClassTable::Forget(*sceneObject);
        groupManager.Forget(*sceneObject);
    }
}

Camera& WBaseEnviromentManager::CameraOfLayer(int layer) const {
    const bool inScene =
        layer == WConstants::SceneDefaultLayer || std::ranges::count(WConstants::kExtraSceneLayers, layer);
    return inScene ? *sceneCamera : *uiCamera;
}

std::vector<WSceneObject*> WBaseEnviromentManager::SceneObjects() const {
    std::vector<WSceneObject*> sceneObjects;
    for (WObject* object : Objects()) {
        if (WSceneObject* sceneObject = object->AsSceneObject()) sceneObjects.push_back(sceneObject);
    }
    return sceneObjects;
}

WAssetSet WBaseEnviromentManager::AssetList() const {
    WAssetSet assets;
    for (const WObject* object : Objects()) assets.merge(object->AssetList());
    return assets;
}

std::span<WSceneObject* const> WBaseEnviromentManager::GetObjectClass(WName groupName) const {
    const auto objectClass = objectClasses.Find(groupName);
    // An unknown class gives an empty span, so callers can loop without a test. The span does not
    // own the list and should not be kept while classes change.
    return objectClass ? objectClass->Members() : std::span<WSceneObject* const>();
}

int WBaseEnviromentManager::GetSortOrderIndexForObject(const WObject& anObj) {
    // The -1 marks an object without a depth, which `SwapDepthWithNearest` passes over as a
    // partner.
    return anObj.FirstDepthIndex().value_or(-1);
}

void WBaseEnviromentManager::SetSortOrderIndexOnObject(const WObject& anObj, int sortIndex) {
    for (WBehavior* behavior : anObj.Behaviors()) behavior->SetProperty("Depth Index", sortIndex);
}

void WBaseEnviromentManager::RaiseToTop(WBehavior& behavior) const {
    // Limited before the 1 is added, so the sum cannot overflow: a highest index of 7 gives 8, and
    // the largest `int` gives itself.
    behavior.SetProperty("Depth Index",
                         std::min(CurrentHighestSortOrderIndex(), std::numeric_limits<int>::max() - 1) + 1);
}

// A positive `direction` looks upwards, a negative one downwards. With depths 2, 5 and 9 and the
// object at 5, 1 swaps it with the 9 and -1 with the 2. If there is nothing on that side, no depth
// changes.
void WBaseEnviromentManager::SwapDepthWithNearest(const WSceneObject& object, int direction) const {
    const int own = GetSortOrderIndexForObject(object);
    const auto distance = [&](const WObject& other) {
        // Worked out in 64 bits, as the difference of two `int` values may not fit into an `int`.
        return (std::int64_t{GetSortOrderIndexForObject(other)} - own) * direction;
    };
    const WObject* nearest = nullptr;
    for (const WObject* other : Objects()) {
        if (GetSortOrderIndexForObject(*other) < 0 || distance(*other) <= 0) continue;
        // Of several objects at the same distance, the first in the list is taken.
        if (!nearest || distance(*other) < distance(*nearest)) nearest = other;
    }
    if (!nearest) return;
    // Read before the next line overwrites it.
    const int theirs = GetSortOrderIndexForObject(*nearest);
    SetSortOrderIndexOnObject(*nearest, own);
    SetSortOrderIndexOnObject(object, theirs);
}

// Moves everything above the leaving object down by one: if the object at 1 leaves the depths 0,
// 1, 2 and 3, it gets -1, and 2 and 3 become 1 and 2.
void WBaseEnviromentManager::CloseDepthGap(const WObject& leaving) const {
    const auto gap = leaving.FirstDepthIndex();
    if (!gap) return;
    SetSortOrderIndexOnObject(leaving, -1);
    for (const WSceneObject* object : SceneObjects()) {
        // An empty optional compares as less than any value, so an object without a depth is
        // passed over and `*depth` is read only when there is one.
        if (const auto depth = object->FirstDepthIndex(); depth > gap) SetSortOrderIndexOnObject(*object, *depth - 1);
    }
}

}  // namespace zelto
