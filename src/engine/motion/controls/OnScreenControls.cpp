#include "engine/motion/controls/OnScreenControls.h"

#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "engine/core/system/WCameraBehavior.h"
#include "engine/core/system/WSystemBehavior.h"
#include "platform/graphics/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

namespace zelto::OnScreenControls {
namespace {

using WConstants::kUnitsPerMetre;

constexpr float kBaseScale = 0.24f;
constexpr float kOpacity = 0.5f;
constexpr float kDepth = 4;

/// What portrait games get, unless they are of the legacy resolution: larger controls, further from the middle.
constexpr float kPortraitEnlargement = 1.5f, kPortraitSpread = 1.33f;
/// How far landscape games draw their controls in from the sides, as a share of the view's size.
constexpr float kLandscapeInset = 0.24f;
/// How far below the middle they are: in metres for each scene unit of the view's size.
constexpr float kDeepDrop = 1 / 10.0f, kShallowDrop = 1 / 15.0f;
/// In metres.
constexpr float kJoystickHeight = 1.2f, kLegacyJoystickHeight = 0.6f;

}  // namespace

Node& Create(const WBaseEnviromentManager& environment, std::string_view prefab, std::string name) {
    Node& control = Prefabs::Instantiate(prefab, environment.UIObjects());
    control.SetName(std::move(name));
    control.SetActive(false);
    WUtils::SetLayerOfTree(control, WConstants::SceneUILayer);
    SetScale(control, 1);
    control.GetOrAddComponent<Canvas>().SetWorldCamera(&environment.UICamera());
    return control;
}

void Place(WBaseEnviromentManager& environment, Node& control, const Spot& spot) {
    const WSystemBehavior& system = environment.SystemBehavior();
    const bool isLegacy = system.IsLegacyResolution();
    const bool isPortrait = system.IsPortrait(), isLandscape = system.IsLandscape();
    const Vec2 screen = Screen::I().Size();

    const float view = environment.CameraBehavior().ViewportSize() * (isPortrait && !isLegacy ? kPortraitSpread : 1);
    const float screenHeight = isPortrait ? std::max(screen.x, screen.y) : std::min(screen.x, screen.y);
    const float aspect =
        environment.Display().ViewportRect().width / screenHeight - (isLandscape ? kLandscapeInset : 0);
    const float x = aspect * view / kUnitsPerMetre;
    float y = -view * (isLegacy || isLandscape ? kShallowDrop : kDeepDrop);
    if (spot.aboveJoystick) y += isLegacy ? kLegacyJoystickHeight : kJoystickHeight;
    const float enlargement = isLegacy ? 1 : isPortrait ? kPortraitEnlargement : spot.landscapeEnlargement;

    RectTransform::Of(control).SetPivot({spot.onLeft ? 0 : 1, 0});
    control.SetLocalPosition({spot.onLeft ? -x : x, y, kDepth});
    SetScale(control, spot.scale * enlargement * view / (system.InitialOrthSize() * kUnitsPerMetre));
}

void SetScale(Node& control, float scale) {
    control.SetLocalScale({kBaseScale * scale, kBaseScale * scale, 1});
}

void SetKeyHint(Node& control, std::string_view keys) {
    if (Node* hint = control.FindDescendant("Text")) hint->GetOrAddComponent<Label>().SetText(keys);
}

Color ColorOf(const WBehavior& behavior) {
    return behavior.GetColor("Color").WithAlpha(kOpacity);
}

}  // namespace zelto::OnScreenControls
