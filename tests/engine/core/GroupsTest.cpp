/*
 * Checks groups, in which an owner object carries members that give up their own class, added
 * behaviours and collider while grouped. Records tie them together by group ID, and the owner
 * receives copies of the members' shapes when the game runs. The tests follow a group through
 * running, cloning, dissolving and regrouping. Member positions in the fixture are relative to
 * Car, so Front at (1, 0) stands at (4, 1) in the scene.
 */
#include "ProbeBehavior.h"
#include "platform/physics/Collider.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::SizeIs;

class GroupsTest : public GameTest {
protected:
    GroupsTest() {
        ProbeBehavior::Register();
        game.AddObject("Car").At(3, 1).OwnsGroup("77");
        game.AddObject("Front").At(1, 0).Class("Wheels").With("Probe", "Probe").InGroup("77");
        game.AddObject("Back").At(-1, 0).Circle(0.5f).InGroup("77");
    }

    // Node positions are in world units, ten to a scene unit.
    Vec2 InScene(const WObject& object) { return object.GetNode().Position() / 10.0f; }
};

TEST_F(GroupsTest, MembersHangUnderTheirOwnerAndLendItTheirShapes) {
    game.AddObject("Post").At(4.6f, 1).Trigger();
    Play(2);
    EXPECT_THAT(InScene(SceneObject("Front")), Near({4, 1}));
    EXPECT_EQ(SceneObject("Front").Class(), "");
    EXPECT_EQ(SceneObject("Front").GetBehaviorByName("Probe"), nullptr);
    EXPECT_EQ(SceneObject("Front").AddBehavior("Probe"), nullptr);
    EXPECT_FALSE(SceneObject("Front").Base().ObjectCollider()->IsEnabled());
    EXPECT_THAT(SceneObject("Car").Base().Colliders(), SizeIs(2));
    // Post is 0.6 away from Front but 1.6 from the middle of Car, so it is the member's shape that
    // makes the owner count as touched.
    EXPECT_TRUE(Holds("Post", "Base", "IsTouchingObject", Argument("Car")));

    Stop();
    EXPECT_THAT(SceneObject("Car").Base().Colliders(), SizeIs(0));
}

TEST_F(GroupsTest, AClonedOwnerBringsItsMembersAndTakesThemAwayAgain) {
    game.AddObject("Garage").At(-5, 0);
    game.AtStart().Do(On("Garage").Call("CloneObject", ObjectNamed("Car")));
    Play(1);
    ASSERT_THAT(AllNamed("Front"), SizeIs(2));
    EXPECT_THAT(InScene(*AllNamed("Front").back()), Near({-4, 0}));
    EXPECT_THAT(AllNamed("Car").back()->Base().Colliders(), SizeIs(2));

    // Through the whole pool, so that an owner is used again.
    for (int i = 0; i < 8; ++i) {
        AllNamed("Car").back()->Base().InvokeMethod("RemoveClone");
        EXPECT_EQ(Environment().ActiveClonedObjects(), 0);
        Call("Garage", "Base", "CloneObject", Argument("Car"));
        // An owner used again must have its two members, neither missing nor doubled.
        EXPECT_EQ(AllNamed("Car").back()->GetNode().ChildCount(), 2);
    }
    Stop();
    EXPECT_THAT(Environment().SceneObjects(), SizeIs(4));
}

TEST_F(GroupsTest, OwnersClonedBeyondTheCapHaveNoMembersAndStillEndWithTheRun) {
    game.Always(On("Car").Call("CloneObject", ObjectNamed("Car")));
    Play(40);
    // By now clones come without members, and Stop must still leave just the three objects of the
    // project.
    EXPECT_EQ(AllNamed("Car").back()->GetNode().ChildCount(), 0);
    Stop();
    EXPECT_THAT(Environment().SceneObjects(), SizeIs(3));
}

TEST_F(GroupsTest, AGroupLeftWithOneMemberDissolves) {
    Load();
    Environment().GroupManager().RemoveFromAnyGroup(SceneObject("Front"));
    EXPECT_EQ(Environment().GetObject("Car"), nullptr);
    EXPECT_EQ(Property("Front", "WGroupBehavior", "GroupID"), WValue("FF"));
    EXPECT_EQ(SceneObject("Back").GetBehaviorByName("WGroupBehavior"), nullptr);
    // Back leaves the vanished owner without moving: 3 - 1 gives x = 2.
    EXPECT_THAT(Position("Back"), Near({2, 1}));

    const WObjectGroup& group = Environment().GroupManager().GroupObjects(Environment().SceneObjects());
    EXPECT_EQ(group.owner->Name(), "Group 1");
    // The new owner is placed midway between its members at x = 4 and x = 2.
    EXPECT_THAT(InScene(*group.owner), Near({3, 1}));
}

TEST_F(GroupsTest, RingsAreNotJoined) {
    game.AddObject("Selfish").OwnsGroup("1").InGroup("1");
    game.AddObject("Hen").OwnsGroup("2").InGroup("3");
    game.AddObject("Egg").OwnsGroup("3").InGroup("2");
    game.Always(On("Car").Call("CloneObject", ObjectNamed("Hen")));
    Play(2);
    EXPECT_FALSE(SceneObject("Selfish").IsGrouped());
    EXPECT_TRUE(SceneObject("Egg").IsGrouped());
    // Hen and Egg each claim to be inside the other. Egg is joined to Hen, and the link that would
    // close the ring is left out, so cloning Hen comes to an end.
    EXPECT_FALSE(SceneObject("Hen").IsGrouped());
    Load();
    EXPECT_THAT(Environment().SceneObjects(), SizeIs(6));
}

}  // namespace
}  // namespace zelto
