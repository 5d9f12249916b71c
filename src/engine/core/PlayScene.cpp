/*
 * Builds the node tree of a game in code and then hands it to the environment. The order counts:
 * the environment node comes first, then the tagged nodes, the cameras and the covers, and
 * `InitOnAwake` last, because it looks these up by tag and by type.
 */
#include "engine/core/PlayScene.h"

#include "engine/core/WConstants.h"
#include "engine/core/WEnvironmentManager.h"
#include "engine/core/WObject.h"
#include "engine/core/WSavedStateManager.h"
#include "engine/core/system/WCameraBehavior.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/ColliderRaycaster.h"

namespace zelto {
namespace {

using namespace WConstants;

/// Half the height in view at the default zoom, in scene units.
constexpr float kDefaultCameraSize = 17.95f;
/// Behind the objects of the "Background" layer, which start at -1000.
constexpr int kBackgroundSortingOrder = -2000;
constexpr float kBackgroundDistance = 5;

// Makes a camera that draws only the given layers. Each sets one bit of the mask, so layers 0 and
// 13 give 0x2001; a layer has to lie between 0 and 31.
Camera& AddCamera(Node& root, std::string name, float depth, std::initializer_list<int> layers) {
    Node& node = Node::Create(std::move(name), &root);
    node.SetLocalPosition({0, 0, WCameraBehavior::kZ});
    std::uint32_t mask = 0;
    for (const int layer : layers) mask |= 1u << layer;

    auto& camera = node.AddComponent<Camera>();
    camera.SetDepth(depth);
    camera.SetCullingMask(mask);
    camera.SetOrthographicSize(kDefaultCameraSize);
    node.AddComponent<ColliderRaycaster>();
    return camera;
}

// The name doubles as the tag by which `InitOnAwake` finds the node.
Node& AddTagged(const std::string& name, Node* parent, int layer, float z) {
    Node& node = Node::Create(name, parent);
    node.SetTag(name);
    node.SetLayer(layer);
    node.SetLocalPosition({0, 0, z});
    return node;
}

}  // namespace

WEnvironmentManager& BuildPlayScene() {
    // The first node of a scene is the last to end, so objects can rely on the environment for all their life.
    Node& environmentNode = Node::Create("Environment");
    auto& environment = environmentNode.AddComponent<WEnvironmentManager>();
    environmentNode.AddComponent<WSavedStateManager>();

    Node& root = AddTagged("Root", nullptr, SceneDefaultLayer, 0);
    // Positions below the root thus count in metres: at a scale of 10, a child at x = 2 stands at
    // 20 in the world.
    root.SetLocalScale(Vec3(kUnitsPerMetre));

    Camera& sceneCamera =
        AddCamera(root, "Camera", -1, {SceneDefaultLayer, kExtraSceneLayers[0], kExtraSceneLayers[1], SceneBGLayer});
    sceneCamera.SetBackground(Color::Black());
    sceneCamera.GetNode().AddComponent<WObject>();
    sceneCamera.GetNode().AddComponent<WCameraBehavior>();
    // Being below the camera's node, the picture moves along with the view.
    Node& picture =
        Node::Create("Picture", &AddTagged("Background", &sceneCamera.GetNode(), SceneBGLayer, kBackgroundDistance));
    picture.SetLayer(SceneBGLayer);
    picture.AddComponent<SpriteRenderer>().SetSortingOrder(kBackgroundSortingOrder);

    Camera& uiCamera = AddCamera(root, "Runtime Scene UI Camera", 0, {SceneUILayer});
    uiCamera.GetNode().SetLayer(SceneUILayer);
    // Once the 1 is added, this cancels the camera's own z, and the UI root lies at z = 0 within
    // the root.
    AddTagged("UIRoot", &uiCamera.GetNode(), SceneUILayer, -WCameraBehavior::kZ - 1);  // `InitOnAwake` adds the 1.

    Node::Create("Canvas").AddComponent<ScreenCovers>().SetEnabled(false);
    environment.InitOnAwake();
    return environment;
}

}  // namespace zelto
