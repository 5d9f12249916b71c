// What `WBaseBehavior` registers, after the collider's names.

#include "content/library/AudioManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WUtils.h"
#include "engine/core/system/WCameraBehavior.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using Self = WBaseBehavior;

// One row for each way an object can be moved. `DescribeMoves` builds names, display keys and
// steps from it. The two keys differ because the object's own axes part from the scene's once it
// is turned.
struct Direction {
    std::string_view name;
    Vec2 axis;
    /// The ends of the display keys along the scene's axes and along the object's own.
    std::string_view sceneKey, ownKey;
};

// The names become part of the registered ones, "Up" giving "MoveUp" and "TranslateSpeedUp", so
// changing one here renames the entries built from it. Each axis has length 1, so it can be
// multiplied by metres directly.
constexpr Direction kDirections[] = {
    {"Up", {0, 1}, "up", "fwd"},
    {"Down", {0, -1}, "down", "back"},
    {"Left", {-1, 0}, "left", "left_side"},
    {"Right", {1, 0}, "right", "right_side"},
};

WOptions Units(std::string_view units) {
    return {{"units", units}};
}

// Builds the handler for both chase actions, with `smooth` fixed at registration. Only the exact
// text "Fixed Orientation" passes false as the last argument; any other text, an empty one
// included, passes true. The text must therefore match the entry in `modes` in `DescribeActions`.
auto Chases(bool smooth) {
    return [smooth](Self& self, const std::string& mode) {
        self.Environment().CameraBehavior().SetFollowObject(self.GetNode(), smooth, mode != "Fixed Orientation");
    };
}

// The handler takes no value beside the object, in keeping with the `Gui::None` of its two
// actions.
auto CallsCamera(bool smooth) {
    return [smooth](Self& self) { self.Environment().CameraBehavior().SetCameraPosition(self.GetNode(), smooth); };
}

// Hands over the node's position at the time of the call, in scene units rather than metres.
void PlaySoundAt(const Node& node, const AudioClipPtr& clip) {
    const Vec3 place = node.Position();
    ZeltoBuilder::AudioManager::I().PlayClipAtPoint(clip, place.x, place.y, place.z);
}

/// Conditions that compare one coordinate of the local position, with another object's or with a number.
template <int kAxis, class Compare>
auto LiesFromObject() {
    // The comparison is strict, so objects at the same height are neither above nor below each
    // other. Both positions are local: for nodes with different parents, each counts from its own
    // parent.
    return [](Self& self, WObject& other) {
        return Compare()(self.GetNode().LocalPosition()[kAxis], other.GetNode().LocalPosition()[kAxis]);
    };
}

template <int kAxis, class Compare>
auto LiesFromCoordinate() {
    // Strict as well: an object exactly at the coordinate meets neither the condition nor its
    // opposite.
    return [](Self& self, float coordinate) { return Compare()(self.GetNode().LocalPosition()[kAxis], coordinate); };
}

// `measure` is a plain function pointer, so only lambdas without captures can be passed. Sizes are
// taken afresh at each call from the upright extent, so turning an object can change the outcome.
// An object without an image measures 0 and is smaller than one with a visible extent.
template <class Compare>
auto Measures(float (*measure)(Vec2 size)) {
    return [measure](Self& self, WObject& other) {
        return Compare()(measure(WUtils::SizeOfObject(self.ThisObject())), measure(WUtils::SizeOfObject(other)));
    };
}

}  // namespace

// The collider's entries go in first, then the identity and this behaviour's own entries. Within
// the helpers, `Category` sets the heading for the entries added after it, and `In` overrides it
// for a single one; moving an entry can therefore change its category.
void WBaseBehavior::Describe(BehaviorTable& table) {
    WColliderBehavior::Describe(table);
    for (const char* category : {"Appearance", "Position", "Angle", "Size", "Physical", "Scene", "Camera", "Sound",
                                 "Clone", "Sensing", "Runtime", "Movement"}) {
        // The file name is derived from the category, "Camera" giving "Behaviors/Camera.png", so a
        // renamed category needs an icon of the new name.
        table.AddCategoryIcon(category, fmt::format("Behaviors/{}.png", category));
    }
    table.Identity("Base", BehaviorAttribute::ObjectBase);
    DescribeProperties(table);
    DescribeMoves(table);
    DescribeActions(table);
    DescribeConditions(table);
    table.AddFallback("IsGroup", &Self::IsGroup);
}

// Most properties here that a game can change come with an action that writes them. `Sets` finds
// the property by its text, so the name in the action has to equal the registered one. Position
// uses the method `SetPosition` instead, which `SetPositionToObject` calls too.
void WBaseBehavior::DescribeProperties(BehaviorTable& table) {
    // Each of these option sets serves both the property and its action, which keeps their input
    // fields alike.
    const WOptions position{
        {"display", "Position"}, {"update_rate_x", 0.01f}, {"update_rate_y", 0.01f}, {"update_rate_z", 0.01f}};
    const WOptions rotation{{"display", "z_axis_rot"}, {"update_rate", 0.5f}};
    const WOptions scale{{"display", "Scale"}, {"update_rate_x", 0.01f}, {"update_rate_y", 0.01f}};
    const auto layers = WOptions::List({"User Interface", "Scene", "Background"});

    // These flags start out true. `WSceneObject` reads and writes "AllowNewDuplication" by this
    // very name.
    for (const char* flag :
         {"ShowInInspector", "AllowNewBehaviors", "AllowNewEvents", "AllowNewDuplication", "AllowRemoval"}) {
        table.AddProperty(flag, Gui::Bool, flag, true).In("Hidden Flags").Hidden();
    }
    // `WSceneObject::SetName` writes this property by name, as `SetClass` does with "Group" below;
    // a rename has to be made in both places.
    table.AddProperty("Name", Gui::Text, "Name", {}, WOptions::Flags({"hideInput"})).In("Common");
    table.AddProperty("GroupOwnerID", Gui::Text, "GroupOwnerID").In("Appearance").Hidden();
    table.Category("Position");
    table.AddProperty("Position", Gui::Vector3, "lbl_dsp_pos", {}, position);
    table.AddAction("SetPosition", &Self::SetPosition, Gui::Vector3, "lbl_dsp_set_pos", {}, position);
    table.Category("Angle");
    table.AddProperty("Rotation", Gui::Number, "lbl_dsp_rot", 0.0f, rotation);
    table.AddAction("SetRotation", Sets<float>("Rotation"), Gui::Number, "lbl_dsp_set_rot", 0.0f, rotation);
    table.Category("Size");
    table.AddProperty("Scale", Gui::Vector3, "lbl_dsp_scale", Vec3(1), scale);
    table.AddAction("SetScale", Sets<Vec3>("Scale"), Gui::Vector3, "lbl_dsp_set_scale", Vec3(1), scale);
    table.Category("Appearance");
    table.AddProperty("Hidden", Gui::Bool, "lbl_dsp_hidden", false);
    table.AddAction("SetHidden", Sets<bool>("Hidden"), Gui::Bool, "lbl_dsp_set_hidden", false);
    // The default has to be one of the entries of `layers`.
    table.AddProperty("Layer", Gui::List, "lbl_dsp_layer", "Scene", layers).In("behavior");
    table.AddProperty("Show in EventManager", Gui::Bool, "lbl_dsp_show_event", true);
    table.AddProperty("Group", Gui::Text, "lbl_dsp_group").Hidden();
}

// Registers 32 entries: two families, four directions, and for each a factor and three actions.
// `Move` steps along the scene's axes, `Translate` along the object's own.
void WBaseBehavior::DescribeMoves(BehaviorTable& table) {
    const auto speeds = WOptions::Range(-10, 10, 0.01f, "m/s");

    // Each direction has a speed factor, the action that changes it, a step and a step for each second: "MoveSpeedUp",
    // "ChangeMoveSpeedUp", "MoveUp" and "MoveUpOverTime"; "TranslateSpeedUp", ... "TranslateUpOverTime".
    const auto addFamily = [&]<auto kStep>(std::string_view verb, std::string_view lowerVerb, auto keyOf) {
        for (const Direction& direction : kDirections) {
            // Used for the property, for the action that changes it and for the lookup in
            // `stepOverTime`, so the three cannot drift apart.
            const std::string factorName = fmt::format("{}Speed{}", verb, direction.name);
            // `keyOf` selects the column of the direction table: "Left" gives "left" in the first
            // family and "left_side" in the second.
            const std::string_view key = direction.*keyOf;
            // Copies the axis, so the handler does not depend on the loop variable. "MoveDown"
            // with 2 steps by (0, -2) metres; the speed factor plays no part in a single step.
            const auto step = [axis = direction.axis](Self& self, float metres) { (self.*kStep)(axis * metres); };
            // The factor is read at each call, so a change takes effect at once: speed 3, a delta
            // of 0.02 s and a factor of 2 make 0.12 metres. The property's `WName` is built once,
            // at registration.
            const auto stepOverTime = [axis = direction.axis, factor = WName(factorName)](Self& self, float speed) {
                (self.*kStep)(axis * (speed * Time::Delta() * self.GetFloat(factor)));
            };
            table.AddProperty(factorName, Gui::Slider, fmt::format("lbl_dsp_move_speed_{}", direction.sceneKey), 1.0f)
                .Hidden();
            // Adds to the factor instead of replacing it. From the default of 1, a change of -1
            // gives 0, and the timed move in that direction then stands still.
            table.AddAction("Change" + factorName, AddsTo(factorName), Gui::Slider,
                            fmt::format("lbl_dsp_change_{}_speed_{}", lowerVerb, key), 1.0f, speeds);
            table.AddAction(fmt::format("{}{}", verb, direction.name), step, Gui::Number,
                            fmt::format("lbl_dsp_move_{}", key), {}, Units("m"));
            table.AddAction(fmt::format("{}{}OverTime", verb, direction.name), stepOverTime, Gui::Number,
                            fmt::format("lbl_dsp_move_{}_time", key), {}, Units("m/s"));
        }
    };
    table.Category("Position");
    // The step method is a template argument that cannot be deduced from the call, hence the
    // explicit `operator()`.
    addFamily.operator()<&Self::Move>("Move", "move", &Direction::sceneKey);
    table.Category("Movement");
    addFamily.operator()<&Self::Translate>("Translate", "translate", &Direction::ownKey);
}

void WBaseBehavior::DescribeActions(BehaviorTable& table) {
    const auto modes = WOptions::List({"Fixed Orientation", "Orientate to Object"});
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf"});
    // Lets two opposite actions share one method: "RotateClockwise" with 90 calls `Rotate` with
    // -90, since positive angles turn counter-clockwise.
    const auto by = [](void (Self::*change)(float), float sign) {
        return [=](Self& self, float amount) { (self.*change)(sign * amount); };
    };
    // The same for rates, scaled by the frame's delta: 90 degrees/s at 0.02 s turns 1.8 degrees in
    // a call. The rate is reached only if the action runs every frame.
    const auto overTime = [](void (Self::*change)(float), float sign) {
        return [=](Self& self, float rate) { (self.*change)(sign * rate * Time::Delta()); };
    };
    const auto playSound = [](Self& self, const AudioClipPtr& clip) { PlaySoundAt(self.GetNode(), clip); };

    table.Category("Camera");
    table.AddAction("SmoothChaseCam", Chases(true), Gui::List, "lbl_dsp_smooth_cam", {}, modes);
    table.AddAction("ChaseCam", Chases(false), Gui::List, "lbl_dsp_cam", {}, modes);
    table.AddAction("SmoothSetCamPosition", CallsCamera(true), Gui::None, "lbl_dsp_set_smooth_cam");
    table.AddAction("SetCamPosition", CallsCamera(false), Gui::None, "lbl_dsp_set_cam_pos");
    table.Category("Sound");
    table.AddAction("PlaySound", playSound, Gui::Sound, "lbl_dsp_play_sound");
    table.Category("Position");
    table.AddAction("SetPositionToObject", &Self::SetPositionToObject, Gui::List, "lbl_dsp_obj_set_pos", {}, others);
    table.Category("Angle");
    table.AddAction("RotateCounterClockwiseOverTime", overTime(&Self::Rotate, 1), Gui::Number,
                    "lbl_dsp_rot_counter_time", {}, Units("degrees/s"));
    table.AddAction("RotateClockwiseOverTime", overTime(&Self::Rotate, -1), Gui::Number, "lbl_dsp_rot_clock_time", {},
                    Units("degrees/s"));
    table.AddAction("RotateCounterClockwise", by(&Self::Rotate, 1), Gui::Number, "lbl_dsp_rot_counter", {},
                    Units("degrees"));
    table.AddAction("RotateClockwise", by(&Self::Rotate, -1), Gui::Number, "lbl_dsp_rot_clock", {}, Units("degrees"));
    table.AddAction("FaceObject", &Self::FaceObject, Gui::List, "lbl_dsp_face", {}, others);
    table.Category("Size");
    // Growing and shrinking by the same amount cancel out, because both add points: a scale of 2
    // grown by 10 is 2.1, and shrunk by 10 is 2 again.
    table.AddAction("Grow", by(&Self::Grow, 1), Gui::Number, "lbl_dsp_grow", {}, Units("%"));
    table.AddAction("Shrink", by(&Self::Grow, -1), Gui::Number, "lbl_dsp_shrink", {}, Units("%"));
    table.AddAction("GrowOverTime", overTime(&Self::Grow, 1), Gui::Number, "lbl_dsp_grow_time", {}, Units("%/s"));
    table.AddAction("ShrinkOverTime", overTime(&Self::Grow, -1), Gui::Number, "lbl_dsp_shrink_time", {}, Units("%/s"));
    table.Category("Clone");
    // These options lack "removeSelf", which the other object lists of this method carry.
    table.AddAction("CloneObject", &Self::CloneObject, Gui::List, "lbl_dsp_clone", {},
                    WOptions::Flags({"useSceneObjects"}));
    table.AddAction("RemoveClone", &Self::RemoveClone, Gui::None, "lbl_dsp_remove");
}

// Most conditions come in opposite pairs made from one building block and the comparison `More` or
// `Less`. Both are strict, so with equal values neither condition of such a pair holds.
void WBaseBehavior::DescribeConditions(BehaviorTable& table) {
    using More = std::greater<>;
    using Less = std::less<>;
    // Indices into the local position; they have to be constants because they are passed as
    // template arguments.
    constexpr int kX = 0, kY = 1;
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf", "allowObjectGroups"});
    const auto area = [](Vec2 size) { return size.x * size.y; };
    const auto width = [](Vec2 size) { return size.x; };
    const auto height = [](Vec2 size) { return size.y; };
    const auto angleAbove = [](Self& self, float degrees) { return self.Angle() > degrees; };
    const auto angleBelow = [](Self& self, float degrees) { return self.Angle() < degrees; };
    // A touch event counts only in the pass whose number was stored for it. Once the clock begins
    // another pass the numbers differ and the condition turns false, without a flag to reset.
    // `isHeld` reads a plain flag instead, so it can hold over many passes.
    const auto isNow = [](std::uint64_t TouchState::*pass) {
        return [pass](Self& self) { return self.touch.*pass == self.Environment().Clock().PassesBegun(); };
    };
    const auto isHeld = [](Self& self) { return self.touch.pressed; };
    // Both lambdas dereference `objectLifetime`, so it must hold a value before either condition
    // runs.
    const auto older = [](Self& self, float seconds) { return *self.objectLifetime > seconds; };
    const auto younger = [](Self& self, float seconds) { return *self.objectLifetime < seconds; };

    table.Category("Position");
    table.AddCondition("IsAboveObject", LiesFromObject<kY, More>(), Gui::List, "lbl_dsp_is_above", {}, others);
    table.AddCondition("IsBelowObject", LiesFromObject<kY, Less>(), Gui::List, "lbl_dsp_is_below", {}, others);
    // Coordinates grow to the right, so left is the smaller x.
    table.AddCondition("IsLeftOfObject", LiesFromObject<kX, Less>(), Gui::List, "lbl_dsp_is_left", {}, others);
    table.AddCondition("IsRightOfObject", LiesFromObject<kX, More>(), Gui::List, "lbl_dsp_is_right", {}, others);
    table.AddCondition("IsAboveCoordinate", LiesFromCoordinate<kY, More>(), Gui::Number, "lbl_dsp_is_above_coord");
    table.AddCondition("IsBelowCoordinate", LiesFromCoordinate<kY, Less>(), Gui::Number, "lbl_dsp_is_below_coord");
    table.AddCondition("IsLeftOfCoordinate", LiesFromCoordinate<kX, Less>(), Gui::Number, "lbl_dsp_is_left_coord");
    table.AddCondition("IsRightOfCoordinate", LiesFromCoordinate<kX, More>(), Gui::Number, "lbl_dsp_is_right_coord");
    table.Category("Angle");
    table.AddCondition("IsAngleGreaterThan", angleAbove, Gui::Number, "lbl_dsp_is_gr");
    table.AddCondition("IsAngleLessThan", angleBelow, Gui::Number, "lbl_dsp_is_ls");
    table.Category("Sensing");
    table.AddCondition("TouchDown", isNow(&TouchState::downInPass), Gui::None, "lbl_dsp_touch_down");
    table.AddCondition("TouchHeld", isHeld, Gui::None, "lbl_dsp_touch_held");
    table.AddCondition("TouchUp", isNow(&TouchState::upInPass), Gui::None, "lbl_dsp_touch_up");
    // The value is the answer wished for: with false, the condition holds while the object is out
    // of view.
    table.AddCondition("IsSeen", &Self::IsSeen, Gui::Bool, "lbl_dsp_seen");
    // Compares the "Hidden" property with the value, and is listed under "Appearance" despite
    // standing among the "Sensing" entries.
    table.AddCondition("IsHidden", Equals<bool>("Hidden"), Gui::Bool, "lbl_dsp_hidden").In("Appearance");
    table.Category("Size");
    // Three measures with two comparisons give the six conditions. An object of 300 by 100 is
    // wider than one of 200 by 200, yet smaller, with an area of 30000 against 40000.
    table.AddCondition("LargerThan", Measures<More>(area), Gui::List, "lbl_dsp_larger", {}, others);
    table.AddCondition("SmallerThan", Measures<Less>(area), Gui::List, "lbl_dsp_smaller", {}, others);
    table.AddCondition("TallerThan", Measures<More>(height), Gui::List, "lbl_dsp_taller", {}, others);
    table.AddCondition("ShorterThan", Measures<Less>(height), Gui::List, "lbl_dsp_shorter", {}, others);
    table.AddCondition("WiderThan", Measures<More>(width), Gui::List, "lbl_dsp_wider", {}, others);
    table.AddCondition("NarrowerThan", Measures<Less>(width), Gui::List, "lbl_dsp_narrow", {}, others);
    table.Category("Runtime");
    table.AddCondition("ExistedLongerThan", older, Gui::Number, "lbl_dsp_longer");
    table.AddCondition("ExistedShorterThan", younger, Gui::Number, "lbl_dsp_shorter");
}

}  // namespace zelto
