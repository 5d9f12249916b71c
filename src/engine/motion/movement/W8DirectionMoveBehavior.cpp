/*
 * Steers a body by adding the axes of an on-screen joystick to those of four keys, then scaling,
 * filtering and applying the sum in each frame. Joysticks are shared: a pad looks for one with the
 * chosen name before it creates one, and gives it up only when no other pad refers to it. A
 * delayed task places the joystick and makes the body dynamic; it is restarted whenever a run
 * starts or a joystick is created during one. Property changes reach the joystick through
 * ConfigureJoystick, which holds some of them back outside a run.
 */
#include "engine/motion/movement/W8DirectionMoveBehavior.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/motion/MotionUtils.h"
#include "engine/motion/controls/OnScreenControls.h"
#include "engine/motion/controls/WVirtualJoystick.h"
#include "engine/motion/physics/WPhysicsBehavior.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

using Self = W8DirectionMoveBehavior;

// Ties one direction's condition text to its unit axis and to its key in each of the two layouts.
// The axis has to keep a length of 1, since DirectionPressed reads the lean along it as a dot
// product.
struct PadDirection {
    std::string_view pressed;
    Vec2 axis;
    KeyCode leftKey, rightKey;
};

/// Of several held keys, the last in this order is the one that "DirectionPressed" reports.
constexpr PadDirection kPadDirections[] = {
    {Self::PRESS_UP, {0, 1}, KeyOf('w'), KeyCode::UpArrow},
    {Self::PRESS_DOWN, {0, -1}, KeyOf('s'), KeyCode::DownArrow},
    {Self::PRESS_LEFT, {-1, 0}, KeyOf('a'), KeyCode::LeftArrow},
    {Self::PRESS_RIGHT, {1, 0}, KeyOf('d'), KeyCode::RightArrow},
};

/// How far the stick has to lean for a direction to count as pressed.
constexpr float kPressThreshold = 0.2f;
constexpr float kLandscapeEnlargement = 1.5f;

}  // namespace

void W8DirectionMoveBehavior::Describe(BehaviorTable& table) {
    const auto controls = WOptions::List({LEFT_JOYSTICK, RIGHT_JOYSTICK, "None"});
    const auto presses = WOptions::List({PRESS_RIGHT, PRESS_LEFT, PRESS_UP, PRESS_DOWN});

    table.Identity("Control Pad", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Control Pad", "Behaviors/b_8direction.png");
    DescribeSpeed(table, 2.5f);
    DescribeDirections(table);
    table.AddProperty("Modify Angle", Gui::Bool, "lbl_dsp_change_angle", false);
    table.AddAction("SetModifyAngle", Sets<bool>("Modify Angle"), Gui::Bool, "lbl_dsp_set_angle", false);
    table.AddCondition("IsModifyAngle", Equals<bool>("Modify Angle"), Gui::Bool, "lbl_dsp_change_angle");
    table.AddProperty("Physics", Gui::Bool, "lbl_dsp_physics", false);
    // The joystick is chosen before its settings, which follow, are applied.
    table.AddProperty("Default Controls", Gui::List, "lbl_dsp_controls", LEFT_JOYSTICK, controls);
    table.AddProperty("visibleWhenNotActive", Gui::Bool, "lbl_dsp_visible", true);
    table.AddProperty("positionAtTouchLocation", Gui::Bool, "lbl_dsp_center_touch", false);
    table.AddProperty("anyTouchActivatesControl", Gui::Bool, "lbl_dsp_touch_any", true);
    table.AddProperty("scale", Gui::Slider, "lbl_dsp_scale", 1.0f, WOptions::Range(1, 2, 0.01f, " unit"));
    table.AddProperty("JoystickActive", Gui::Bool, "lbl_dsp_joy_active", true);
    table.AddCondition("IsJoystickActive", Equals<bool>("JoystickActive"), Gui::Bool, "lbl_dsp_joy_active");
    table.AddAction("SetJoystickActive", Sets<bool>("JoystickActive"), Gui::Bool, "lbl_dsp_set_joy_active");
    table.AddProperty("Color", Gui::Color, "lbl_dsp_joy_color", Color::White());
    table.AddCondition("DirectionPressed", &Self::DirectionPressed, Gui::List, "lbl_dsp_dir_press", PRESS_RIGHT,
                       presses);
}

// Without an environment the list is empty, so a pad that is destroyed after it finds no other
// holder.
std::vector<Self*> W8DirectionMoveBehavior::Pads() {
    const auto* environment = WBaseEnviromentManager::GetInstance();
    return environment ? environment->JoystickObjects.Live<Self>() : std::vector<Self*>();
}

void W8DirectionMoveBehavior::BehaviorSetup() {
    Environment().JoystickObjects.Add(*this);
}

void W8DirectionMoveBehavior::PropertyUpdated(WName name) {
    if (name == "Default Controls") return ChooseJoystick();
    // Without a joystick the settings stay in the properties only; SetupJoystick reads the ones it
    // needs once there is one.
    if (joystick) ConfigureJoystick(name);
}

void W8DirectionMoveBehavior::RuntimeToggledLogic() {
    SteeringBehavior::RuntimeToggledLogic();
    // Also stops a setup that is still waiting when the run ends, which would otherwise show the
    // joystick and free the body after the end.
    RestartSetup();
    if (behaviorRunning || !joystick) return;
    joystick->SetActive(false);
    joystick->PositionAtTouchLocation = false;
}

void W8DirectionMoveBehavior::Update() {
    if (!IsSteering()) return;
    // Cleared before the input is read, because the readers write it only while something is
    // dragged or held.
    rawVector = Vec2(0);
    Vec2 input = ReadJoystick();
    // The two inputs add up and are not normalised: W and D together give (1, 1), which a speed of
    // 2.5 makes (2.5, 2.5) before the conversion to scene units.
    input += ReadKeys();
    translateVector = Restrict(input * GetFloat("Speed"), GetText("Directions")) * WConstants::kUnitsPerMetre;
    if (GetBool("Modify Angle")) TurnTowards(translateVector);
    // Without input the body is left to gravity and to other behaviours.
    if (!GetBool("Physics") && !IsNegligible(translateVector)) rigidbody->SetVelocity(translateVector);
}

Vec2 W8DirectionMoveBehavior::ReadJoystick() {
    if (!joystick) return Vec2(0);
    if (joystick->Dragging()) {
        wasJoystickBeingDragged = true;
        rawVector = {joystick->AxisX(), joystick->AxisY()};
        return rawVector;
    }
    // The exchange makes the stop happen once, in the first frame after the drag. It is needed
    // because Update sets no velocity without input, so the body would keep its last one;
    // repeating it would cancel gravity and other behaviours.
    if (std::exchange(wasJoystickBeingDragged, false)) StopUnlessPhysical();
    return Vec2(0);
}

Vec2 W8DirectionMoveBehavior::ReadKeys() {
    Vec2 sum(0);
    const std::string& controls = GetText("Default Controls");
    const bool isLeft = controls == LEFT_JOYSTICK;
    // "None" has no keys either, so such a pad gets no input at all.
    if (!isLeft && controls != RIGHT_JOYSTICK) return sum;

    const Input& input = Input::I();
    for (const PadDirection& direction : kPadDirections) {
        const KeyCode key = isLeft ? direction.leftKey : direction.rightKey;
        // The stop comes before Update sets a new velocity, so letting go of W while D is held
        // only removes the upward part.
        if (input.KeyUp(key)) StopUnlessPhysical();
        if (!input.Key(key)) continue;
        sum += direction.axis;
        // Replaces rather than adds, so a held key also hides the joystick's axes from
        // DirectionPressed.
        rawVector = direction.axis;
    }
    return sum;
}

void W8DirectionMoveBehavior::StopUnlessPhysical() {
    if (!GetBool("Physics")) rigidbody->SetVelocity(Vec2(0));
}

bool W8DirectionMoveBehavior::DirectionPressed(const std::string& direction) const {
    return std::ranges::any_of(kPadDirections, [&](const PadDirection& each) {
        // The dot product is the lean along that axis. A stick at (0.5, 0.3) counts as right and
        // up, one at (0.9, 0.1) only as right. A text that is not in the table never matches.
        return each.pressed == direction && glm::dot(rawVector, each.axis) > kPressThreshold;
    });
}

void W8DirectionMoveBehavior::ChooseJoystick() {
    const std::string& controls = GetText("Default Controls");
    if (controls == "None") return ReleaseJoystick();
    // The pad already holds the right joystick, so setting the same choice again neither hides it
    // nor restarts its setup.
    if (joystick && joystick->Name == controls) return;
    if (auto* shared = OnScreenControls::Find<WVirtualJoystick>(Environment(), controls)) {
        joystick = shared;
    } else {
        ReleaseJoystick();
        CreateJoystick();
    }
}

void W8DirectionMoveBehavior::CreateJoystick() {
    const std::string& controls = GetText("Default Controls");
    Node& node = OnScreenControls::Create(Environment(), "Editor Prefabs/VirtualJoystick", controls);
    OnScreenControls::SetKeyHint(node, controls == LEFT_JOYSTICK ? "AWSD" : "ARROWS");
    joystick = node.GetComponent<WVirtualJoystick>();
    // ChooseJoystick compares this name with the property to tell whether the choice has changed.
    joystick->Name = controls;
    // Does nothing before the run, when RuntimeToggledLogic will start the setup; during a run
    // this is what gets a newly chosen joystick placed and shown.
    RestartSetup();
}

void W8DirectionMoveBehavior::ReleaseJoystick() {
    // The reference is cleared before the search, because Pads includes this pad and it would
    // otherwise count as a holder of its own joystick.
    const auto released = std::exchange(joystick, nullptr);
    const auto holdsIt = [&](const Self* pad) { return pad->joystick == released; };
    if (released && std::ranges::none_of(Pads(), holdsIt)) released->Release();
}

// Needs a joystick. A name that matches no line changes nothing, so any property can be passed in.
// On a shared joystick the pad that writes last decides.
void W8DirectionMoveBehavior::ConfigureJoystick(WName property) {
    if (property == "visibleWhenNotActive") joystick->VisibleWhenNotActive = GetBool(property);
    if (property == "positionAtTouchLocation") joystick->PositionAtTouchLocation = GetBool(property);
    if (property == "anyTouchActivatesControl") joystick->AnyTouchActivatesControl = GetBool(property);
    // The settings above are only stored on the joystick and may arrive at any time; those below
    // show, resize or colour it and wait for a run.
    if (!behaviorRunning) return;
    if (property == "JoystickActive") joystick->SetActive(GetBool(property));
    if (property == "scale") OnScreenControls::SetScale(joystick->GetNode(), GetFloat(property));
    if (property == "Color") joystick->SetColor(OnScreenControls::ColorOf(*this));
}

void W8DirectionMoveBehavior::RestartSetup() {
    // At most one setup is pending for each pad, so an older one cannot place the joystick with
    // outdated timing.
    setupTask.Stop();
    if (behaviorRunning && joystick) setupTask = SetupJoystick();
}

Task<> W8DirectionMoveBehavior::SetupJoystick() {
    // Stays hidden during the wait, until it has been placed.
    joystick->SetActive(false);
    co_await Seconds(OnScreenControls::kSecondsUntilShown);
    // The choice may have become "None" during the wait, which clears the reference.
    if (!joystick) co_return;

    OnScreenControls::Place(Environment(), joystick->GetNode(),
                            {.onLeft = GetText("Default Controls") == LEFT_JOYSTICK,
                             .scale = GetFloat("scale"),
                             .landscapeEnlargement = kLandscapeEnlargement});
    ConfigureJoystick("visibleWhenNotActive");
    ConfigureJoystick("positionAtTouchLocation");
    // Comes after the placement and shows the joystick only if "JoystickActive" is on.
    ConfigureJoystick("JoystickActive");
    FreeBody();
}

void W8DirectionMoveBehavior::FreeBody() {
    const bool physical = GetBool("Physics");
    // Sets the collisions between this pad and every pad by this pad's "Physics": on lets them
    // collide, off lets them pass through each other.
    for (const Self* pad : Pads()) MotionUtils::SetCollisions(pad->GetNode(), GetNode(), physical);
    // An object with its own physics behaviour keeps the mass it has.
    if (physical && !GetComponent<WPhysicsBehavior>()) rigidbody->SetMass(WPhysicsBehavior::BodyMass(1));
    // A kinematic body ignores forces, so steering with "Physics" on depends on this.
    rigidbody->SetKinematic(false);
}

}  // namespace zelto
