/*
 * Ties the other object on with a spring and thins the drawn line as the two move apart. The start
 * of a run stores their distance, and each Update redraws the line and then sets its width from
 * the stretch beyond that distance.
 */
#include "engine/motion/joints/WRubberbandJointBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Body.h"
#include "platform/physics/SpringJoint.h"

namespace zelto {
namespace {

constexpr float kDampingRatio = 0.2f;
constexpr float kFrequency = 2;
constexpr float kLineDepth = 5;
constexpr float kThinnestLine = 0.01f;

}  // namespace

void WRubberbandJointBehavior::Describe(BehaviorTable& table) {
    const auto lengths = WOptions::Range(0.001f, 5, 0.01f, "M");

    DescribeJoining(table, "WRubberbandJointBehavior", "Behaviors/b_rubberband.png");
    table.AddProperty("Elasticity", Gui::Slider, "lbl_dsp_elasticity", 0.0f, lengths);
    table.AddAction("SetElasticity", Sets<float>("Elasticity"), Gui::Slider, "lbl_dsp_set_elasticity", 0.01f, lengths);
    DescribeCollisions(table);
    table.AddProperty("ShowPathPlay", Gui::Bool, "lbl_dsp_show_joint", true);
    table.AddProperty("DynamicWidth", Gui::Bool, "lbl_dsp_dyn_width", true);
    DescribeLine(table, Color::Hex(0x68AD44));
}

Joint& WRubberbandJointBehavior::AddJoint() {
    auto& spring = GetNode().AddComponent<SpringJoint>();
    spring.dampingRatio = kDampingRatio;
    spring.frequency = kFrequency;
    return spring;
}

void WRubberbandJointBehavior::Configure(WName) {
    // Done on any property change, which also gives a newly made spring its length.
    JointAs<SpringJoint>()->distance = GetFloat("Elasticity");
}

void WRubberbandJointBehavior::RuntimeToggledLogic() {
    PhysicsJointBehavior::RuntimeToggledLogic();
    // On a stop the base call has already removed the joint, so the distance is measured only when
    // a run starts, and only if the line is to be seen.
    if (const Body* body = ConnectedBody(); body && GetBool("ShowPathPlay")) originalDistance = DistanceTo(*body);
}

void WRubberbandJointBehavior::Update() {
    DrawLine(kLineDepth);
    FreeConnectedBody();
    const Body* body = ConnectedBody();
    // Must follow DrawLine, which sets the width from "PathWidth" each time and would overwrite
    // this one.
    if (behaviorRunning && body && lineRenderer) lineRenderer->SetWidth(WidthAt(DistanceTo(*body)));
}

float WRubberbandJointBehavior::DistanceTo(const Body& other) const {
    return glm::distance(GetNode().Position(), other.GetNode().Position());
}

float WRubberbandJointBehavior::WidthAt(float distance) const {
    const float width = GetFloat("PathWidth");
    const float stretch = distance - originalDistance;
    // With a width of 0.05, a stretch of 1 gives 0.025, and a stretch of 9 gives 0.005, which is
    // raised to 0.01. At or below the starting distance the full width stays.
    return GetBool("DynamicWidth") && stretch > 0 ? std::max(width / (stretch + 1), kThinnestLine) : width;
}

}  // namespace zelto
