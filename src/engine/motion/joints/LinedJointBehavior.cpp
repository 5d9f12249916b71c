/*
 * Gives joint behaviours their shared property tables, a numbered name and a line between the two
 * objects. Setup makes the line's renderer, subclasses decide when to show and redraw it, and
 * destruction takes it away again. The other object is not stored here: Target looks it up by name
 * at each call, so a redraw follows the current "Join To".
 */
#include "engine/motion/joints/LinedJointBehavior.h"

#include "engine/core/Prefabs.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/motion/MotionUtils.h"
#include "platform/graphics/LineRenderer.h"

namespace zelto {

void LinedJointBehavior::DescribeJoining(BehaviorTable& table, const char* className, const char* icon) {
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf", "removeParent", "allowNone"});

    table.Identity("behavior", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::MultipleAllowed);
    table.AddCategoryIcon(className, icon);
    table.AddProperty("Join To", Gui::List, "lbl_dsp_join", {}, others);
    table.AddAction("JoinTo", MotionUtils::JoinTo, Gui::List, "lbl_dsp_join", {}, others);
    table.AddAction("UnJoin", &LinedJointBehavior::UnJoin, Gui::None, "lbl_dsp_unjoin");
}

void LinedJointBehavior::DescribeCollisions(BehaviorTable& table) {
    table.AddProperty("CollideConnected", Gui::Bool, "lbl_dsp_collide_connected", false);
    table.AddAction("SetCollideConnected", Sets<bool>("CollideConnected"), Gui::Bool, "lbl_dsp_set_collide_connected");
}

void LinedJointBehavior::DescribeLine(BehaviorTable& table, Color color) {
    table.AddProperty("PathWidth", Gui::Slider, "lbl_dsp_join_width", 0.01f, WOptions::Range(0.01f, 0.1f, 0.01f, "m"));
    table.AddProperty("PathColor", Gui::Color, "lbl_dsp_join_color", color);
}

void LinedJointBehavior::BehaviorSetup() {
    if (Environment().IsMaker()) {
        // The component query also finds other subclasses, so exact types are compared: beside one
        // elbow joint, the second hinge still becomes "Hinge 2".
        const auto isOfThisClass = [this](const LinedJointBehavior* each) { return typeid(*each) == typeid(*this); };
        const auto number = std::ranges::count_if(GetNode().GetComponents<LinedJointBehavior>(), isOfThisClass);
        SetBehaviorName(fmt::format("{} {}", namePrefix, number));
        ChangeCategoryName(BehaviorName());
    }
    // Comes after the naming, because behaviours of one name share a line.
    lineRenderer = Prefabs::HolderOf(*this).GetOrAddComponent<LineRenderer>();
}

WSceneObject* LinedJointBehavior::Target() const {
    WObject* named = MotionUtils::NamedObject(*this, "Join To");
    return named && named != Object() ? named->AsSceneObject() : nullptr;
}

void LinedJointBehavior::ShowLine(bool shown) {
    if (lineRenderer) lineRenderer->SetEnabled(shown);
}

bool LinedJointBehavior::DrawLine(float depth) {
    // A hidden or vanished line counts as success, so false tells the caller just one thing: a
    // visible line has lost its target.
    if (!lineRenderer || !lineRenderer->IsEnabled()) return true;
    const WSceneObject* other = Target();
    if (!other) return false;
    const Vec3 shift(0, 0, depth);
    lineRenderer->SetColor(GetColor("PathColor"));
    lineRenderer->SetWidth(GetFloat("PathWidth") * WConstants::kUnitsPerMetre);
    lineRenderer->SetPoints({GetNode().Position() + shift, other->GetNode().Position() + shift});
    return true;
}

void LinedJointBehavior::Clean() {
    // The renderer sits on a node of its own, so the whole node goes, not just the component.
    if (lineRenderer) lineRenderer->GetNode().Destroy();
    // Virtual, so that a subclass can first undo what it did to the other object.
    UnJoin();
    MotionUtils::AllowDuplication(*this);
}

}  // namespace zelto
