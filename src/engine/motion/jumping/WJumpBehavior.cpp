/*
 * Makes an object jump by key or on-screen button and uses rays to find what is under and over it.
 * Update reads the input and accepts it only while onGround is set; PhysicsStep refreshes
 * onGround, the object stood on and the collision layer. Jump restarts startJumpTimer, which
 * suspends those checks during take-off. At the start of a run SetupButton waits for the on-screen
 * controls, then prepares the button, the body and the key.
 */
#include "engine/motion/jumping/WJumpBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/motion/controls/OnScreenControls.h"
#include "engine/motion/controls/WButton.h"
#include "engine/motion/jumping/WJumpThroughBehavior.h"
#include "engine/motion/movement/W8DirectionMoveBehavior.h"
#include "engine/motion/physics/WPhysicsBehavior.h"
#include "foundation/Extensions.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr std::pair<std::string_view, KeyCode> kJumpKeys[] = {
    {"Space", KeyCode::Space}, {"Up Arrow", KeyCode::UpArrow}, {"Enter", KeyCode::Return}, {"W", KeyOf('w')}};

/// Scene units a second for each unit of "SetHeight".
constexpr float kSpeedPerHeight = 0.7f;
/// The time that a jumper is given to leave the ground before the checks resume.
constexpr float kTakeOffSeconds = 0.2f;
/// The layer of an object that is on its way up through a platform.
constexpr int kPassingLayer = 11;

/// The rays start this share of the height from the middle, which is just outside, and point inwards.
constexpr float kRayStart = 0.55f;
/// In scene units.
constexpr float kRayInset = 0.1f, kGroundRayExtra = 0.05f;

constexpr float kPressedDarkening = 0.2f;
constexpr float kPressedSeconds = 0.25f;
constexpr float kLandscapeEnlargement = 2;

// A name that is not in the table, such as "None", gives KeyCode::None.
KeyCode JumpKeyOf(std::string_view control) {
    for (const auto& [name, key] : kJumpKeys) {
        if (name == control) return key;
    }
    return KeyCode::None;
}

}  // namespace

void WJumpBehavior::Describe(BehaviorTable& table) {
    using Self = WJumpBehavior;
    const auto controls = WOptions::List({"Space", "Up Arrow", "Enter", "W", "None"});
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf", "allowObjectGroups"});

    table.Identity("Jump", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Jump", "Behaviors/b_jump.png");
    table.AddProperty("SetHeight", Gui::Slider, "lbl_dsp_height", 50.0f);
    table.AddAction("SetHeight", Sets<float>("SetHeight"), Gui::Slider, "lbl_dsp_height", 50.0f);
    table.AddProperty("Default Control", Gui::List, "lbl_dsp_controls", "Space", controls);
    table.AddAction("Jump", &Self::Jump, Gui::Slider, "lbl_dsp_jump");
    table.AddCondition("JumpedOn", &Self::JumpedOn, Gui::List, "lbl_dsp_jumped", {}, others);
    table.AddCondition("StartedJump", &Self::StartedJump, Gui::None, "lbl_dsp_jump_start");
    table.AddCondition("FinishedJump", &Self::FinishedJump, Gui::None, "lbl_dsp_jump_finish");
    table.AddCondition("TouchingGround", &Self::TouchingGround, Gui::None, "lbl_dsp_jump_touch");
    table.AddProperty("Color", Gui::Color, "lbl_dsp_button_color", Color::White());
    table.AddProperty("ButtonActive", Gui::Bool, "lbl_dsp_button_active", true);
    table.AddCondition("IsButtonActive", Equals<bool>("ButtonActive"), Gui::Bool, "lbl_dsp_button_active");
    table.AddAction("SetButtonActive", Sets<bool>("ButtonActive"), Gui::Bool, "lbl_dsp_set_button_active");
}

void WJumpBehavior::PropertyUpdated(WName name) {
    // An existing button is kept when the control changes, and "None" creates none.
    if (name == "Default Control" && !button && GetText(name) != "None") CreateJumpButton();
    if (name == "ButtonActive" && button && behaviorRunning) button->SetActive(GetBool(name));
    if (name == "Color") ResetButtonColor();
}

void WJumpBehavior::RuntimeToggledLogic() {
    if (button) button->SetActive(false);
    // A run stopped during the wait must not have its button appear afterwards, nor may two setups
    // overlap.
    setupTask.Stop();
    if (behaviorRunning) setupTask = SetupButton();
}

void WJumpBehavior::Update() {
    if (!behaviorRunning) return;
    // The ground test guards only key and button; the "Jump" action calls Jump directly and so
    // works in the air too.
    if (onGround && (Input::I().KeyDown(jumpKey) || (button && button->pressed))) Jump(GetFloat("SetHeight"));
    startedJump.Advance();
    finishedJump.Advance();
}

void WJumpBehavior::Jump(float height) {
    // Sideways speed is kept, while the vertical speed is replaced, so an earlier fall does not
    // weaken the jump. A height of 50 gives 35 units a second.
    rigidbody->SetVelocity({rigidbody->Velocity().x, height * kSpeedPerHeight});
    startedJump.Raise();
    finishedJump.Withdraw();
    // Holds off the ray checks, which could otherwise find the ground just left and report the
    // jump as finished at once.
    startJumpTimer = 0;
    TintButton(kPressedDarkening);
    CallAfter(kPressedSeconds, [this] { ResetButtonColor(); });
}

bool WJumpBehavior::JumpedOn(WObject* object) const {
    return collidedWithObject == object;
}

void WJumpBehavior::PhysicsStep() {
    if (!behaviorRunning) return;
    const WBaseBehavior& base = ThisSceneObject().Base();
    if (base.GetBool("Hidden")) return;
    startJumpTimer += Time::kFixedStep;
    // Until then onGround and collidedWithObject keep their last values.
    if (startJumpTimer <= kTakeOffSeconds) return;

    const auto bounds = base.ColliderBounds();
    if (!bounds) return;
    const Vec2 size = bounds->Size();
    const Vec3 position = GetNode().Position();
    // The rays stand a little inside the edges: a width of 1 puts them 0.4 to either side of the
    // middle.
    const float reach = size.x / 2 - kRayInset;
    const Outline outline{{position.x - reach, position.x + reach}, position.y, size.y};
    CheckGround(outline);
    CheckCeiling(outline);
}

void WJumpBehavior::CheckGround(const Outline& outline) {
    const Node* ground = nullptr;
    for (const float x : outline.sides) {
        const Vec2 origin(x, outline.middle - kRayStart * outline.height);
        // For a height of 2 around 0, the ray runs from -1.1 up to -0.55, across the lower edge at
        // -1.
        for (const RayHit& hit : Physics::RaycastAll(origin, {0, 1}, outline.height / 4 + kGroundRayExtra)) {
            // The ray also meets the jumper's own collider, which is passed over. The last other
            // hit wins, so with ground under both sides the right one is reported.
            if (&hit.collider->GetNode() != &GetNode()) ground = &hit.collider->GetNode();
        }
    }
    onGround = ground != nullptr;
    // Ground that carries no WObject still allows a jump, but "JumpedOn" then has no object to
    // match.
    collidedWithObject = ground ? ground->GetComponent<WObject>() : nullptr;
    if (!onGround) return;
    finishedJump.Raise();
    // Ends the passage through a platform. CheckCeiling runs afterwards, so a platform overhead
    // can set the passing layer again in the same step.
    GetNode().SetLayer(WConstants::SceneDefaultLayer);
}

void WJumpBehavior::CheckCeiling(const Outline& outline) {
    for (const float x : outline.sides) {
        const Vec2 origin(x, outline.middle + kRayStart * outline.height);
        // For a height of 2 around 0, this ray runs from 1.1 down to 0.1.
        const auto hits = Physics::RaycastAll(origin, {0, -1}, outline.height / 2);
        // Meeting the jumper's own collider first means that nothing lies over this side, so the
        // other side is tried.
        if (hits.empty() || &hits.front().collider->GetNode() == &GetNode()) continue;
        if (hits.front().collider->GetComponent<WJumpThroughBehavior>()) GetNode().SetLayer(kPassingLayer);
        // The first side with something overhead decides, whether or not it can be jumped through.
        return;
    }
}

void WJumpBehavior::CreateJumpButton() {
    const std::string& control = GetText("Default Control");
    // A button that already serves this control is shared instead of doubled.
    button = OnScreenControls::Find<WButton>(Environment(), control);
    if (button) return;
    button = OnScreenControls::Create(Environment(), "Editor Prefabs/AButton", control).GetComponent<WButton>();
}

Task<> WJumpBehavior::SetupButton() {
    co_await Seconds(OnScreenControls::kSecondsUntilShown);
    if (button) PlaceButton();
    rigidbody->SetFreezeRotation(true);
    // Gravity has to bring the jumper down again; where a WPhysicsBehavior is present, its scale
    // is left alone.
    if (!GetComponent<WPhysicsBehavior>()) rigidbody->SetGravityScale(1);
    jumpKey = JumpKeyOf(GetText("Default Control"));
}

void WJumpBehavior::PlaceButton() {
    const Node* joystick = Extensions::Search(Environment().UIObjects(), W8DirectionMoveBehavior::RIGHT_JOYSTICK);
    OnScreenControls::Place(Environment(), button->GetNode(),
                            {.aboveJoystick = joystick != nullptr, .landscapeEnlargement = kLandscapeEnlargement});
    OnScreenControls::SetKeyHint(button->GetNode(), GetText("Default Control"));
    button->SetActive(GetBool("ButtonActive"));
}

void WJumpBehavior::TintButton(float darkening) {
    // The darkening is taken from red, green and blue alike and leaves alpha as it is: white less
    // 0.2 becomes 0.8 in each.
    if (button) button->UpdateColor(OnScreenControls::ColorOf(*this) - Color{darkening, darkening, darkening, 0});
}

}  // namespace zelto
