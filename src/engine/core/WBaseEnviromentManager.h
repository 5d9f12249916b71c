#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/environment/BehaviorList.h"
#include "engine/core/environment/ObjectClassTable.h"
#include "engine/core/environment/ObjectList.h"
#include "engine/core/environment/ObjectsPoolManager.h"
#include "engine/core/environment/RunClock.h"
#include "engine/core/environment/SceneDisplay.h"
#include "engine/core/environment/WatchedParameters.h"
#include "engine/core/groups/WGroupManager.h"
#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace zelto {

class Camera;
class WBaseBehavior;
class WCameraBehavior;
class WEventManager;
class WInputBehavior;
class WSystemBehavior;

struct CloneOptions {
    /// Copies the rules that concern the model; a pooled clone always gets them.
    bool duplicateEvents = false;
    /// Where the clone is put; null for the model's own place.
    const WObject* cloneAtObj = nullptr;
    bool usePool = false;
};

struct RemovalOptions {
    /// Deletes only the phrases that mention the object, not their whole rules.
    bool soft = false;
    /// Closes the gap that a loaded object leaves in the depth order.
    bool sort = false;
    bool isCleaningPools = false;
    /// A clone of this run goes back to its pool.
    bool usePool = false;
};

/// The world of one game: it keeps the objects, builds them from project records, runs and stops them, and clones and
/// removes them. `BuildPlayScene` makes it together with the nodes it needs.
class WBaseEnviromentManager : public Component {
public:
    /// Null in a scene that runs no game, and once the scene has ended.
    static WBaseEnviromentManager* GetInstance();

    /// Finds the scene's nodes and makes the System and Input objects. A second call keeps what the first built.
    void InitOnAwake();
    /// Stops and empties the scene; only the System, Camera, parameter and leaderboard objects stay.
    void ClearScene();
    /// Also returns System and Camera to their initial state and shows the blank background.
    void ResetScene();

    // The scene's fixed parts

    /// The parent of scene objects; its scale turns their metres into scene units.
    Node& RootObject() const { return *rootObject; }
    /// The parent of on-screen controls and of objects on the "User Interface" layer; also in metres.
    Node& UIObjects() const { return *uiObjects; }
    Camera& SceneCamera() const { return *sceneCamera; }
    Camera& UICamera() const { return *uiCamera; }
    /// The scene camera for layers 0, 11 and 12; the interface camera for any other, even the background's.
    Camera& CameraOfLayer(int layer) const;
    WSystemBehavior& SystemBehavior() const { return *systemBehavior; }
    WCameraBehavior& CameraBehavior() const { return *cameraBehavior; }
    WInputBehavior& InputBehavior() const { return *inputBehavior; }
    WEventManager& EventManager() const { return *eventManager; }
    WGroupManager& GroupManager() { return groupManager; }
    ObjectsPoolManager& Pools() { return pools; }
    /// The background, the covers, `ViewportRect` and `HeightOffset`.
    SceneDisplay& Display() { return display; }
    WatchedParameters& Watched() { return watched; }

    // Objects

    /// System and Camera first, then the others as they came. Clones that wait in a pool are not among them.
    const std::vector<WObject*>& Objects() const { return objects.All(); }
    std::vector<WSceneObject*> SceneObjects() const;
    ObjectList& Listed() { return objects; }
    /// The first of that name, or null.
    WObject* GetObject(WName name) const { return objects.Find(name); }
    int ActiveClonedObjects() const { return objects.CloneCount(); }
    WAssetSet AssetList() const;

    ObjectClassTable& ObjectClasses() { return objectClasses; }
    /// Valid until an object joins or leaves; empty for an unknown class.
    std::span<WSceneObject* const> GetObjectClass(WName groupName) const;

    // The depth order: the "Depth Index" of drawn behaviours

    int CurrentHighestSortOrderIndex() const { return objects.HighestDepth(); }
    /// -1 for an object without a depth.
    static int GetSortOrderIndexForObject(const WObject& anObj);
    static void SetSortOrderIndexOnObject(const WObject& anObj, int sortIndex);
    /// Gives a behaviour that has a "Depth Index" one above the highest.
    void RaiseToTop(WBehavior& behavior) const;
    /// These swap depths with the nearest object behind, or in front.
    void OnSendBack(const WSceneObject& theObject) const { SwapDepthWithNearest(theObject, -1); }
    void OnSendForward(const WSceneObject& theObject) const { SwapDepthWithNearest(theObject, 1); }

    // Building objects. What reads a record throws `ProjectError`.

    /// A scene object with only its Base behaviour, under the root and not yet listed.
    WSceneObject& NewSceneObject(Vec2 position = Vec2(0));
    WSceneObject& AddObjectToWorldFromJSON(const Json& js);
    static void AddBehaviorsToObjectFromJSON(WObject& kObject, const Json& js);
    static void ConfigureSystemObjectFromJSON(const Json& js, WObject& kObject);
    /// An object that shows an image, or for the type "gif" an animation, under a name that is still free.
    WSceneObject& AddObjectToWorldWithUUIDAndPos(const std::string& asset_uuid, const std::string& object_name,
                                                 Vec2 pos, std::string_view type);
    /// Tells all behaviours that the project has been built.
    void SceneLoaded();

    // Running

    bool IsRunning() const { return isRunning; }
    RunClock& Clock() { return clock; }
    /// Has the node's placement copied into the behaviour's properties in this frame's late update.
    void CopyPlacementLater(WBaseBehavior& base);
    /// Saves every object's properties and starts the game.
    void Run();
    /// Destroys the clones and restores the properties. Safe when stopped, and from inside a rule.
    void Stop();
    void ToggleRunning() { isRunning ? Stop() : Run(); }

    /// The clone, or for the owner of a group its first member. Null without a pool, or beyond the cap.
    WSceneObject* DuplicateObject(WSceneObject& objectToDup, const CloneOptions& options = {});
    /// A copy that is neither placed nor listed; null beyond the cap.
    WSceneObject* SimpleDuplicate(WSceneObject& objectToDup);
    /// The bare copy under both kinds of clone: the same behaviours and values. `copied` sees each behaviour.
    WSceneObject& CopyObject(const WSceneObject& model, const std::function<void(WBehavior&)>& copied = {});
    /// Copies the rules that concern `objectToDup` with `obj` in its place, except those that clone it.
    void DuplicateEvents(const WObject& objectToDup, WObject& obj);
    /// Does nothing to an object that is no longer listed, unless the pools are being cleaned.
    void RemoveObject(WObject& obj, const RemovalOptions& options = {});
    /// Drops an object that is being destroyed from every list.
    void Forget(WObject& object);

    // What a subclass answers for its host

    /// True in the app.
    virtual bool IsMaker() const { return false; }
    /// While it is, objects are not ticked and no rule is evaluated.
    virtual bool IsPaused() const { return false; }
    virtual void CallLeaderboardSending(float /*value*/) {}
    /// A rule asks for another game.
    virtual void LoadProject(const std::string& /*url*/) {}
    /// A join behaviour called `behaviorName` has attached `obj`.
    virtual void RenameObjects(WBehavior& /*behavior*/, const std::string& /*behaviorName*/, const WObject& /*obj*/,
                               bool /*behaviorRunning*/) {}

    /// True as a run starts, false as the last step of a stop.
    Event<bool> OnToggleRunningState;
    /// Sliders, counters and control pads add themselves in `BehaviorSetup`.
    BehaviorList SliderObjects;
    BehaviorList CounterList;
    BehaviorList JoystickObjects;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    template <class T>
    T& AddFixedObject(std::string name);
    void InitialState();
    void OnWindowsResized();
    void StopObjects();
    void SwapDepthWithNearest(const WSceneObject& object, int direction) const;
    void CloseDepthGap(const WObject& leaving) const;
    WSceneObject* MakeClone(WSceneObject& model, const CloneOptions& options);
    void CloneGroup(WSceneObject& owner, const CloneOptions& options);
    std::string FreeCloneName(std::string name) const;

    bool isRunning = false;
    ObjectList objects;
    ObjectClassTable objectClasses;
    WGroupManager groupManager{*this};
    ObjectsPoolManager pools{*this};
    SceneDisplay display;
    WatchedParameters watched;
    RunClock clock;
    std::vector<Ref<WBaseBehavior>> moved;

    Ref<Node> rootObject, uiObjects;
    Ref<Camera> sceneCamera, uiCamera;
    Ref<WSystemBehavior> systemBehavior;
    Ref<WCameraBehavior> cameraBehavior;
    Ref<WInputBehavior> inputBehavior;
    Ref<WEventManager> eventManager;
};

}  // namespace zelto
