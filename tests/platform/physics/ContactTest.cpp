/*
 * Checks which contacts bodies report, when those begin, stay and end, and what spatial queries
 * find. Each test builds a small scene from blocks and balls, runs it for frames or seconds, and
 * compares event counts, velocities or positions with values worked out from the geometry.
 * Handlers subscribed to a body fill counters or sets while the frames run, so they must be in
 * place before the contact is due. Ordinary blocks and balls are 2 units across, which most
 * expected heights rest on.
 */
#include <set>

#include "PhysicsTest.h"
#include "platform/physics/PlatformEffector.h"

namespace zelto {
namespace {

class ContactTest : public PhysicsTest {
protected:
    // Spans x from -10 to 10 and y from -2 to 0, so a ball of radius 1 standing on it has its
    // centre at y 1. The collider is marked as used by an effector as well as the node being given
    // one.
    static Thing Platform() {
        const Thing platform = Block({0, -1}, {20, 2});
        platform.node.AddComponent<PlatformEffector>();
        platform.collider.SetUsedByEffector(true);
        return platform;
    }
};

// Rows lie 10 apart in y so that movers and targets of different cases do not meet. Without a
// trigger or full contacts nothing is reported, and the two trigger rows differ in the target's
// layer alone: 0 reports, 8 does not.
TEST_F(ContactTest, KinematicBodiesReportOnlyTriggersAndFullContacts) {
    struct Case {
        bool trigger, full;
        int layer, reports;
    };
    float y = 0;
    for (const Case& each :
         {Case{false, false, 0, 0}, {true, false, 0, 1}, {false, true, 11, 1}, {true, false, 8, 0}}) {
        // The first declarator is complete before the second starts, so the target gets the raised
        // y too.
        const Thing mover = Block({-15, y += 10}), target = Block({0, y});
        target.collider.SetTrigger(each.trigger);
        target.node.SetLayer(each.layer);
        mover.body.SetFullKinematicContacts(each.full);
        // At 50 steps a second this is 10 units a step: the mover goes from -15 to -5 to 5, and
        // its edges at -4 and then 4 overlap the target, from -1 to 1, at neither end. A report
        // therefore needs a check along the path.
        mover.body.SetVelocity({500, 0});  // Through the target within one step.
        const auto reports = Watch(mover);
        RunFrames(5);
        EXPECT_EQ(reports->begins, each.reports) << y;
        EXPECT_EQ(reports->ends, each.reports) << y;
        // Where nothing is reported, last keeps its default state, hence the second condition.
        EXPECT_EQ(reports->last.isTrigger, each.trigger && each.reports) << y;
        // The mover arrives from the left, so the normal points from the target back to the
        // watched body.
        if (each.full) EXPECT_EQ(reports->last.normal, Vec2(-1, 0));
    }
}

TEST_F(ContactTest, BeginsAndEndsOnceWhileAnObjectGrowsChangesKindAndIsDisabled) {
    const Thing floor = Floor(), ball = Ball({0, 3});
    const auto reports = Watch(ball);
    RunFor(1);
    // The ball grows to about 1.35 times its size (1.01 to the power 30) and the floor by 30
    // units. Resizing must keep the contact going, not end it and begin another.
    for (int i = 0; i < 30; ++i) {
        ball.node.SetLocalScale(ball.node.LocalScale() * 1.01f);
        floor.node.SetLocalScale(floor.node.LocalScale() + Vec3(1, 0, 0));
        RunFrame();
    }
    EXPECT_EQ(reports->begins, 1);
    EXPECT_EQ(reports->ends, 0);
    EXPECT_GT(reports->stays, 30);
    EXPECT_EQ(reports->last.otherNode, &floor.node);
    EXPECT_NEAR(reports->last.normal.y, 1, 1e-4);

    floor.collider.SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(reports->ends, 1);

    // The trigger surrounds the ball with 25 units on each side. With gravity and velocity at zero
    // the ball stays inside, so a further begin or end could come only from the change of kind.
    const Thing zone = Block(ball.At(), Vec2(50));
    zone.collider.SetTrigger(true);
    ball.body.SetGravityScale(0);
    ball.body.SetVelocity(Vec2(0));
    for (const bool kinematic : {false, true, false, true}) {
        ball.body.SetKinematic(kinematic);
        RunFrames(2);
    }
    // One begin from the floor and one from the zone; the one end is the floor's.
    EXPECT_EQ(reports->begins, 2);
    EXPECT_EQ(reports->ends, 1);
}

TEST_F(ContactTest, HandlersMayDestroyWhatTouches) {
    const Thing floor = Floor();
    const auto reports = Watch(floor);
    // Destroys the other node while its contact is still being reported. The ends expected below
    // show that a destroyed ball still closes its contact with the floor.
    floor.body.contactBegan.Subscribe(this, [](const Contact& contact) { contact.otherNode->DestroyNow(); });
    for (const float x : {-5, 0, 5}) Ball({x, 2});
    RunFor(1);
    EXPECT_EQ(reports->begins, 3);
    EXPECT_EQ(reports->ends, 3);
}

// Each body keeps the set of colliders it touches, and the handlers count as a fault a second
// begin, a stay without a begin, or an end without a begin.
TEST_F(ContactTest, EveryPairOfAShakenHeapBeginsStaysAndEndsInTurn) {
    // Many pairs at once, which come and go in every step while the floor shakes the heap.
    const Thing floor = Floor();
    // The two walls have their inner faces at x -7 and 7 and keep the heap on the floor.
    Block({-8, 10}, {2, 20});
    Block({8, 10}, {2, 20});
    std::vector<Collider*> colliders;
    // Sized in full beforehand, because the handlers hold references to its elements, which
    // growing the vector would invalidate.
    std::vector<std::set<const Collider*>> touching(60);
    int faults = 0, begins = 0;
    for (int i = 0; i < 60; ++i) {
        // Six columns and ten rows at a pitch of 2.2 leave gaps of 0.2 between neighbours, so none
        // touch at the start. Body 13 is in column 1 and row 2 (integer division), at (-3.3, 6.4).
        const Vec2 at(i % 6 * 2.2f - 5.5f, 2 + i / 6 * 2.2f);
        const Thing thing = i % 2 ? Ball(at) : Dynamic(Block(at));
        colliders.push_back(&thing.collider);
        auto& others = touching[i];
        thing.body.contactBegan.Subscribe(this, [&](const Contact& contact) {
            ++begins;
            faults += !others.insert(contact.otherCollider.Get()).second;
        });
        thing.body.contactStayed.Subscribe(
            this, [&](const Contact& contact) { faults += !others.contains(contact.otherCollider.Get()); });
        thing.body.contactEnded.Subscribe(
            this, [&](const Contact& contact) { faults += others.erase(contact.otherCollider.Get()) != 1; });
    }
    for (int i = 0; i < 150; ++i) {
        // The floor's top moves between 0 and 1 in height and half a unit to either side.
        floor.node.SetPosition({std::sin(i * 0.7f) * 0.5f, std::abs(std::sin(i * 0.3f)) - 1, 0});
        RunFrame();
    }
    // Blocks have the even indices and go first, so contacts end on both the disabled and the
    // remaining side while the balls carry on. The balls follow, after which no set may hold
    // anything.
    for (std::size_t i = 0; i < colliders.size(); i += 2) colliders[i]->SetEnabled(false);
    RunFrames(20);
    for (std::size_t i = 1; i < colliders.size(); i += 2) colliders[i]->SetEnabled(false);
    RunFrame();

    EXPECT_GT(begins, 300);
    EXPECT_EQ(faults, 0);
    for (const auto& others : touching) EXPECT_TRUE(others.empty());
}

TEST_F(ContactTest, IgnoredPairsPassUntilTheyAreAllowedAgain) {
    // The block's top is at 1 and the ball's lowest point at 0.9. They overlap by 0.1 from the
    // start, and without gravity nothing else brings them together.
    const Thing block = Block({0, 0}), ball = Dynamic(Ball({0, 1.9}), 0);
    const auto reports = Watch(ball);
    Physics::IgnoreCollision(block.collider, ball.collider);
    RunFrames(5);
    EXPECT_EQ(reports->begins, 0);
    // The arguments are swapped on purpose: the order of a pair must not matter.
    Physics::IgnoreCollision(ball.collider, block.collider, false);
    RunFrames(2);
    EXPECT_EQ(reports->begins, 1);
}

TEST_F(ContactTest, BouncyBodiesBounceAndComeToRest) {
    Floor();
    const Thing ball = Ball({0, 11});
    ball.collider.SetMaterial({.bounciness = 0.7f});
    // Falling from rest gives a negative y velocity, so a value above 25 can only follow a bounce.
    EXPECT_TRUE(RunUntil([&] { return ball.body.Velocity().y > 25; }, 1));
    RunFor(5);
    EXPECT_NEAR(ball.body.Velocity().y, 0, 0.01);
}

TEST_F(ContactTest, OneWayPlatformLetsAJumperThroughAndThenHoldsIt) {
    Platform();
    // The ball has to cross the whole platform on its way up. The passage must report nothing,
    // which leaves the landing as the single begin.
    const Thing jumper = Ball({0, -5});
    const auto reports = Watch(jumper);
    jumper.body.SetVelocity({0, 45});
    RunFor(0.4);
    EXPECT_EQ(reports->begins, 0);
    RunFor(1.5);
    EXPECT_NEAR(jumper.At().y, 1, 0.05);
    EXPECT_EQ(reports->begins, 1);
}

TEST_F(ContactTest, OneWayPlatformLiftsAStackAndIsOpenAtTheSide) {
    const Thing platform = Platform();
    Dynamic(Block({0, 1}));
    // The upper block starts 0.05 above the lower one. The passer has the same upward speed as the
    // platform, so relative to it the ball moves purely sideways, at the height of its centre,
    // into its left edge.
    const Thing top = Dynamic(Block({0, 3.05})), passer = Dynamic(Ball({-14, -1}), 0);
    passer.body.SetVelocity({20, 15});
    platform.body.SetVelocity({0, 15});
    RunFor(2);
    // Half the platform, one whole block and half a block: 1 + 2 + 1.
    EXPECT_NEAR(top.At().y - platform.At().y, 4, 0.1);
    EXPECT_EQ(passer.body.Velocity(), Vec2(20, 15));
}

TEST_F(ContactTest, QueriesSeeEnabledCollidersWhereTheirNodesAreNow) {
    const Thing floor = Floor(), high = Block({50, 50}), zone = Block({0, 4}), off = Block({0, 6});
    zone.collider.SetTrigger(true);
    off.collider.SetEnabled(false);
    RunFrame();
    // No frame runs after this move, so the queries must take the position from the node itself.
    high.node.SetPosition({0, 10, 0});

    // The ray starts inside the floor, hence distance 0, and meets the trigger before the moved
    // block, whose underside is at 9. The disabled block between those two must be missing.
    const auto hits = Physics::RaycastAll({0, -0.1}, {0, 5}, 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &floor.collider);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, &zone.collider);
    EXPECT_NEAR(hits[2].point.y, 9, 1e-4);
    // The circle reaches from y 4.5 to 9.5: into the zone, which ends at 5, and the high block,
    // which begins at 9.
    EXPECT_EQ(Physics::OverlapCircle({0, 7}, 2.5).size(), 2u);
    EXPECT_THAT(Physics::OverlapPoint({0.9, 10.9}), testing::ElementsAre(&high.collider));

    off.node.SetLocalScale({-4, 2, 1});
    off.node.SetAngle(90);
    // The offset is scaled and then turned: (1, 0) becomes (-4, 0) and, after 90 degrees, (0, -4),
    // which takes the centre from y 6 to 2. The 4 by 2 box becomes 2 by 4, and its size stays
    // positive despite the mirrored scale.
    off.collider.SetOffset({1, 0});
    EXPECT_LT(glm::distance(off.collider.Bounds().Size(), {2, 4}), 1e-3);
    EXPECT_LT(glm::distance(off.collider.Bounds().Center(), {0, 2}), 1e-3);
}

}  // namespace
}  // namespace zelto
