/*
 * Checks how bodies, colliders and joints behave together with their nodes: speed, forces, moves,
 * frozen axes, parents, hinges and springs, the same result at any frame rate, and survival of
 * absurd values. The tests build their things with the helpers of PhysicsTest, run frames and
 * compare placements with values worked out by hand. Physics advances in fixed steps of 0.02 s, so
 * 50 steps make a second.
 */
#include <limits>

#include "PhysicsTest.h"
#include "platform/core/Random.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/FramePhases.h"

namespace zelto {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FastBodyKeepsItsSpeedAndItsDepth) {
    const Thing bullet = Dynamic(Ball({0, 0}), 0);
    bullet.node.SetPosition({0, 0, -3});
    // That is 10 units a step. The speed must come back exactly, without a cap or drag, and the
    // node's z must survive although physics works in two dimensions.
    bullet.body.SetVelocity({500, 0});
    RunFrames(50);
    EXPECT_EQ(bullet.body.Velocity(), Vec2(500, 0));
    EXPECT_NEAR(bullet.At().x, 500, 0.1);
    EXPECT_EQ(bullet.node.Position().z, -3);
}

TEST_F(BodyTest, ForceActsForOneStepOnTheMassThatWasSet) {
    const Thing box = Dynamic(Block({0, 0}), 0);
    box.body.SetMass(4);
    RunFrame();
    // Scaled after the mass was set, which must stay at 4 and not be worked out anew from the
    // larger shape.
    box.node.SetLocalScale({9, 9, 1});
    box.node.SetAngle(90);
    box.body.SetFreezeRotation(true);
    // The force follows the box's own x axis, which points up after the turn. One step gives 200 /
    // 4 × 0.02 = 1, and five frames must not make it 5.
    box.body.AddRelativeForce({200, 0});
    RunFrames(5);
    EXPECT_LT(glm::distance(box.body.Velocity(), {0, 1}), 1e-4);
}

TEST_F(BodyTest, MovesReachTheirTargetsAndLeaveTheVelocityAlone) {
    for (const bool kinematic : {true, false}) {
        const Thing box = Block({0, 0});
        // Puts the centre of the shape away from the node, so the test fails if the target is
        // applied to that centre and not to the node's position.
        box.collider.SetOffset({1, 0});
        box.body.SetKinematic(kinematic);
        box.body.SetFreezeRotation(true);
        box.body.MovePosition({200, 7});
        box.body.MoveRotation(30);
        // Set after the moves, and it must neither cancel them nor be replaced by the speed of 200
        // units in one step that the move amounts to.
        box.body.SetVelocity({1, 2});
        RunFrame();
        EXPECT_LT(glm::distance(box.At(), {200, 7}), 0.01);
        EXPECT_NEAR(box.node.Angle(), 30, 0.01);
        EXPECT_EQ(box.body.Velocity(), Vec2(1, 2));
        box.node.DestroyNow();
    }
}

TEST_F(BodyTest, FrozenAxesHoldAgainstContactsAndFollowTeleports) {
    const Thing slope = Block({0, -5}, {60, 2}), railed = Ball({0, 0}), pinned = Ball({0, 20});
    slope.node.SetAngle(30);
    railed.body.SetConstraints({.freezeX = true});
    pinned.body.SetConstraints({.freezeX = true, .freezeY = true});
    pinned.body.SetAngularVelocity(90);
    RunFor(1);
    // A frozen axis holds the body against the slope's push, but a new position set on the node is
    // taken over and held from there on.
    railed.node.SetPosition({2, 0, 0});
    RunFor(1);
    EXPECT_NEAR(railed.At().x, 2, 0.02);
    EXPECT_LT(railed.At().y, -1);
    EXPECT_LT(glm::distance(pinned.At(), {0, 20}), 0.01);
    // Only the position is frozen, so the ball turns on at about 90 degrees a second for 2 s. The
    // bound leaves room for some loss.
    EXPECT_GT(pinned.body.Rotation(), 160);
}

TEST_F(BodyTest, ChildFollowsItsParentUnlessItMovesByItself) {
    const Thing mover = Block({0, 5}), parent = Block({0, 0}), rider = Block({0, -5});
    mover.node.SetParent(&parent.node, Keep::WorldPlacement);
    rider.node.SetParent(&parent.node, Keep::WorldPlacement);
    parent.body.SetVelocity({10, 0});
    // Goes against the parent. Were the parent's motion added, the mover would end near 0 and not
    // at -10.
    mover.body.SetVelocity({-10, 0});
    RunFrames(50);
    EXPECT_NEAR(rider.At().x, 10, 0.01);
    EXPECT_NEAR(mover.At().x, -10, 0.01);
}

TEST_F(BodyTest, SteeredHingeSettlesAtItsAngle) {
    const Thing shoulder = Block({0, 0}), arm = Dynamic(Block({5, 0}, {10, 1}));
    auto& hinge = shoulder.node.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(&arm.body);
    // Given in the arm's own scale: half of its length of 10 to the left, which is the end that
    // lies on the shoulder.
    hinge.SetConnectedAnchor({-0.5, 0});
    hinge.useMotor = true;
    for (int i = 0; i < 150; ++i) {
        // Steers by the angle left to go. At 0 degrees the speed is about 779, and it falls to
        // zero as the arm nears 60, so the arm settles and does not swing past.
        hinge.motorSpeed = 900 * std::sin(glm::radians(60 - hinge.JointAngle()));
        hinge.SetCollideConnected(i == 0);  // Has the joint made again.
        RunFrame();
    }
    EXPECT_NEAR(hinge.JointAngle(), 60, 1);
    // The arm's centre is 5 from the hinge, so at 60 degrees it is at 5 × (0.5, 0.866).
    EXPECT_LT(glm::distance(arm.At(), {2.5, 4.33}), 0.15);

    // The hinge outlives the body it was joined to and must then report 0, without reaching for
    // the body that is gone.
    arm.node.DestroyNow();
    RunFrames(2);
    EXPECT_EQ(hinge.JointAngle(), 0);
}

TEST_F(BodyTest, SpringMadeBetweenKinematicBodiesSettlesOnceOneIsFreed) {
    const Thing hook = Block({0, 0}), weight = Block({0, -20});
    auto& spring = hook.node.AddComponent<SpringJoint>();
    spring.SetConnectedBody(&weight.body);
    spring.distance = 10;
    // The joint is made while neither body can be moved by it. It has to work all the same once
    // the weight is freed, without being set up again.
    RunFrames(2);
    weight.body.SetKinematic(false);
    RunFor(5);
    // The rest length of 10 plus a sag of 0.62 under the weight.
    EXPECT_NEAR(weight.At().y, -10.62, 0.02);  // Gravity over the square of the angular frequency.
}

TEST_F(BodyTest, FrameRateMakesNoDifference) {
    const auto play = [&](int frameRate) {
        RestartRuntime();
        Time::SetTargetFrameRate(frameRate);
        Floor();
        std::vector<Thing> things;
        for (int i = 0; i < 12; ++i) things.push_back(i % 2 ? Ball({i * 0.1, i * 3}) : Dynamic(Block({0, i * 3 + 1})));
        std::vector<Vec2> state;
        int steps = 0;
        Service<FramePhases>().physicsStep.Subscribe(this, [&] {
            // The state is taken within the step itself, as a frame at 30 a second can hold more
            // than one step and one at 144 may hold none. Reading it after the frame would compare
            // different moments.
            if (++steps != 100) return;
            for (const Thing& thing : things) state.push_back(thing.At());
        });
        while (state.empty()) {
            RunFrame();
            // Writing back the angle just read must not count as a teleport, which would disturb
            // the body at every frame and so depend on the frame rate.
            for (const Thing& thing : things) thing.node.SetLocalAngle(thing.node.LocalAngle());
        }
        return state;
    };
    // Compared exactly and without a tolerance, since both runs go through the same 100 steps.
    EXPECT_EQ(play(30), play(144));
}

TEST_F(BodyTest, WildValuesDoNoHarm) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The 12 entries have to match the range used to draw from them below.
    const std::vector<float> values{NAN, kInfinity, -kInfinity, 0, -1, 1e30f, -1e30f, 1e-30f, 1e-4f, 0.011f, 9e4f, 700};
    for (int seed = 0; seed < 12; ++seed) {
        RestartRuntime();
        // Seeded, so a failure repeats, and the message of the check names the seed and the frame.
        Random random(seed);
        const auto any = [&] {
            // Half of the draws are ordinary numbers, so that wild values meet bodies that are
            // otherwise in working order.
            return random.Value() < 0.5f ? values[random.Range(0, 12)] : random.Range(-4.0f, 4.0f);
        };
        const auto any2 = [&] { return Vec2{any(), any()}; };
        const auto flag = [&] { return random.Value() < 0.5f; };
        std::vector<Thing> things;
        for (int i = 0; i < 2; ++i) {
            things.push_back(Block({0, 0}));
            things.push_back(Ball({0, 1}));
            things.push_back(Dynamic(Make<PolygonCollider>({1, 0})));
        }
        // The bound is the number of things made above, two rounds of three.
        const auto pick = [&]() -> Thing& { return things[random.Range(0, 6)]; };
        const auto join = [&](Joint& joint) {
            // The body is drawn from all the things, so a joint may also be tied to its own body.
            joint.SetConnectedBody(&pick().body);
            joint.SetAnchor(any2());
            joint.SetConnectedAnchor(any2());
        };
        // Each entry misuses one part of the interface. The second one puts a node back to an
        // ordinary place, so that things do not all stay out of reach. In the fourth, the paired
        // flags keep a thing active three times in four and make it kinematic only once in four.
        const std::vector<std::function<void(Thing&)>> abuses{
            [&](Thing& it) {
                it.node.SetPosition({any2(), 0});
            },
            [&](Thing& it) { it.node.SetPosition(Vec3(0)), it.node.SetAngle(0), it.node.SetLocalScale(Vec3(1)); },
            [&](Thing& it) {
                it.node.SetLocalScale({any2(), 1}), it.node.SetAngle(any());
            },
            [&](Thing& it) { it.node.SetActive(flag() || flag()), it.body.SetKinematic(flag() && flag()); },
            [&](Thing& it) { it.body.SetMass(any()), it.body.SetGravityScale(any()), it.body.SetDrag(any()); },
            [&](Thing& it) { it.body.SetVelocity(any2()), it.body.SetAngularVelocity(any()); },
            [&](Thing& it) { it.body.AddRelativeForce(any2()), it.body.AddTorque(any()); },
            [&](Thing& it) { it.body.MovePosition(any2()), it.body.MoveRotation(any()); },
            [&](Thing& it) {
                it.body.SetConstraints({flag(), flag(), flag()}), it.collider.SetTrigger(flag());
            },
            [&](Thing& it) {
                it.collider.SetOffset(any2()), it.collider.SetMaterial({"", any(), any()});
            },
            [&](Thing& it) {
                if (auto* box = it.node.GetComponent<BoxCollider>()) box->SetSize(any2());
                if (auto* circle = it.node.GetComponent<CircleCollider>()) circle->SetRadius(any());
                if (auto* polygon = it.node.GetComponent<PolygonCollider>()) {
                    // A random pentagon and triangle, which may cross themselves, then a path with
                    // a single point and an empty one, neither of which encloses any area.
                    polygon->SetPaths(
                        {{any2(), any2(), any2(), any2(), any2()}, {any2(), any2(), any2()}, {any2()}, {}});
                }
            },
            [&](Thing& it) {
                auto& hinge = it.node.GetOrAddComponent<HingeJoint>();
                join(hinge), hinge.useMotor = flag(), hinge.motorSpeed = any(), hinge.maxMotorTorque = any();
            },
            [&](Thing& it) {
                auto& spring = it.node.GetOrAddComponent<SpringJoint>();
                join(spring), spring.distance = any(), spring.frequency = any(), spring.dampingRatio = any();
            },
            [&](Thing&) { Physics::RaycastAll(any2(), any2(), any()), Physics::OverlapCircle(any2(), any()); },
        };
        for (int frame = 0; frame < 150; ++frame) {
            // Several changes before each frame, so that they also meet in one step, such as a new
            // shape along with a new joint.
            for (int i = 0; i < 3; ++i) abuses[random.Range(0, static_cast<int>(abuses.size()))](pick());
            RunFrame();
            for (const Thing& thing : things) {
                // The length overflows to infinity well before the components do, so this also
                // catches speeds that are finite but have run away.
                ASSERT_TRUE(std::isfinite(glm::length(thing.body.Velocity()))) << seed << " " << frame;
            }
        }
    }
}

}  // namespace
}  // namespace zelto
