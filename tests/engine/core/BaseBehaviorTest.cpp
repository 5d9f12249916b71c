/*
 * Describes small projects in code, plays them a few frames and checks what the Base behaviour
 * does to an object's place, name, touches, contacts, sight and collider. A test finishes its
 * description on game first, because Load builds the scene from it; Run starts the rules, and the
 * state is read back after frames stepped by hand. The expected numbers rest on a frame of 1/30
 * second and on scene units that are ten world units long. Several tests end with Stop, which has
 * to undo what the run changed.
 */
#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

class BaseBehaviorTest : public GameTest {
protected:
    /// Gives the object an image, on the nodes where the image behaviours put theirs.
    SpriteRenderer& Draw(std::string_view object, int width, int height) {
        // The object's node must exist by now, so calls to this come after Load. At 300 pixels to
        // a unit, a 300 by 150 image measures 1 by 0.5 before the object's scale.
        Node& node = Node::Create("Rotation", &Node::Create("Sprite", &SceneObject(object).GetNode()));
        auto& renderer = node.AddComponent<SpriteRenderer>();
        renderer.SetSprite(
            Sprite::Create(Texture::Create(width, height, Pixel::From(Color::White())), Vec2(0.5f), 300));
        return renderer;
    }
};

TEST_F(BaseBehaviorTest, RegistersAllItsNames) {
    game.AddObject("A");
    Load();
    // Properties and actions are counted together, so registering one more of either changes this
    // number.
    EXPECT_EQ(BehaviorOf("A").Class().properties.size() + BehaviorOf("A").Class().actionInfos.size(), 105);
}

TEST_F(BaseBehaviorTest, ActionsMoveTurnAndSize) {
    struct Case {
        const char* action;
        float argument;
        Vec2 position;
        float rotation = 90, scale = 1;
    };
    // One frame is played, so an OverTime argument of 30 comes to 1, which MoveSpeedRight doubles
    // for MoveRightOverTime alone. Translate follows the object's own axes: turned by 90, its up
    // points left in the scene, and (1, 1) becomes (0, 1). Angles wrap, so 90 - 95 gives 355.
    // Shrink and Grow count in percent: 1 - 1.5 gives -0.5, while growth stops at 999.
    const Case cases[] = {
        {"MoveUp", 2, {1, 3}},
        {"MoveRightOverTime", 30, {3, 1}},
        {"MoveLeftOverTime", 30, {0, 1}},
        {"TranslateUp", 1, {0, 1}},
        {"TranslateRightOverTime", 30, {1, 2}},
        {"RotateClockwise", 95, {1, 1}, 355},
        {"RotateCounterClockwiseOverTime", 300, {1, 1}, 100},
        {"SetRotation", -90, {1, 1}, 270},
        {"Shrink", 150, {1, 1}, 90, -0.5f},
        {"Grow", 1e6f, {1, 1}, 90, 999},
    };
    for (const Case& each : cases) {
        game.AddObject(each.action).At(1, 1).Rotation(90).Set("MoveSpeedRight", 2.0);
        game.Always(On(each.action).Call(each.action, each.argument));
    }
    Play(1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.action);
        const WBehavior& base = BehaviorOf(each.action);
        EXPECT_THAT(Vec2(base.GetVector3("Position")), Near(each.position));
        EXPECT_NEAR(base.GetFloat("Rotation"), each.rotation, 1e-3);
        EXPECT_EQ(base.GetVector3("Scale"), Vec3(each.scale, each.scale, 1));
    }
}

TEST_F(BaseBehaviorTest, FacingEasesTowardsTheTarget) {
    game.AddObject("A");
    game.AddObject("Left").At(-3, 0);
    game.Always(On("A").Call("FaceObject", ObjectNamed("Left")));
    Play(1);
    // Straight up is 0 and left is 90. The first frame covers two thirds of the turn, and the next
    // fifteen close the rest.
    EXPECT_NEAR(SceneObject("A").Base().Angle(), 60, 1);
    RunFrames(15);
    EXPECT_NEAR(SceneObject("A").Base().Angle(), 90, 0.01);
}

TEST_F(BaseBehaviorTest, ANameIsTidiedAndATakenOneRefused) {
    game.AddObject("A");
    game.AddObject("B");
    Load();
    WSceneObject& object = SceneObject("A");
    object.SetName("B");
    EXPECT_EQ(&SceneObject("A"), &object);
    object.SetName(" C ||");
    EXPECT_EQ(object.GetNode().Name(), "C");
}

TEST_F(BaseBehaviorTest, AnInterfaceObjectStaysOnScreenWhileTheCameraMoves) {
    game.AddObject("Hud").At(1, 1).Layer("User Interface");
    game.AddObject("Far").At(20, 0);
    game.AtStart().Do(On("Far").Call("ChaseCam", "Fixed Orientation"));
    Play();
    // Must be taken before the frames in which the camera follows Far, since the same scene point
    // shows elsewhere afterwards.
    const Vec2 onScreen = ScreenPoint({1, 1});
    RunFrames(2);
    EXPECT_EQ(SceneObject("Hud").GetNode().Layer(), WConstants::SceneUILayer);
    Press(onScreen);
    EXPECT_TRUE(Holds("Hud", "Base", "TouchDown"));
    Call("Far", "Base", "SetPositionToObject", Argument("Hud"));
    // The camera stands at (20, 0) and Hud is shown one unit right of and above its middle, so Far
    // lands on (21, 1) rather than on Hud's own (1, 1).
    EXPECT_THAT(Position("Far"), Near({21, 1}));

    Stop();
    EXPECT_EQ(SceneObject("Hud").GetNode().Layer(), WConstants::SceneDefaultLayer);
    EXPECT_THAT(Position("Hud"), Near({1, 1}));
}

TEST_F(BaseBehaviorTest, ATouchIsDownAndUpForOneFrameEach) {
    game.AddObject("A");
    Play(1);
    const auto state = [&] {
        return fmt::format("{:d}{:d}{:d}", Holds("A", "Base", "TouchDown"), Holds("A", "Base", "TouchHeld"),
                           Holds("A", "Base", "TouchUp"));
    };
    Press(ScreenPoint({0, 0}));
    EXPECT_EQ(state(), "110");
    RunFrame();
    EXPECT_EQ(state(), "010");
    Release();
    EXPECT_EQ(state(), "001");
    RunFrame();
    EXPECT_EQ(state(), "000");
}

TEST_F(BaseBehaviorTest, SizeAndSightGoByTheImage) {
    game.AddObject("Wide").Scale(2, 1);
    game.AddObject("Tall").Scale(2, 1).Rotation(90).Hidden();
    game.AddObject("Nothing");
    Load();
    Draw("Wide", 300, 150);
    const SpriteRenderer& hidden = Draw("Tall", 300, 150);
    Run();
    // Scaled, the image is 2 by 0.5 units; the turn by 90 swaps that to 0.5 by 2, and the size
    // comes out as 3000 for each unit.
    EXPECT_THAT(WUtils::SizeOfObject(SceneObject("Tall")), Near({1500, 6000}, 0.1f));
    EXPECT_TRUE(Holds("Wide", "Base", "WiderThan", Argument("Tall")));
    EXPECT_TRUE(Holds("Wide", "Base", "IsSeen", true));
    EXPECT_TRUE(Holds("Tall", "Base", "IsSeen", false));
    EXPECT_TRUE(Holds("Nothing", "Base", "IsSeen", false));
    Call("Wide", "Base", "MoveRight", 4.3f);
    EXPECT_TRUE(Holds("Wide", "Base", "IsSeen", false));
    Stop();
    EXPECT_TRUE(hidden.IsEnabled());
}

TEST_F(BaseBehaviorTest, AContactBeginsOnceAndLastsUntilEitherSideGoes) {
    game.AddNumber("Hits");
    game.AddObject("Sensor").Trigger();
    game.AddObject("Ball").At(2, 0);
    game.When(On("Sensor").Call("CollidedWithObject", ObjectNamed("Ball"))).Do(OnParameter("Hits").Call("Increase"));
    Play(2);
    const auto touches = [&] { return Holds("Sensor", "Base", "IsTouchingObject", Argument("Ball")); };
    EXPECT_FALSE(touches());

    Call("Ball", "Base", "MoveLeft", 1.5f);
    RunFrames(5);
    EXPECT_TRUE(touches());
    EXPECT_EQ(Parameter("Hits"), 1);

    // Hiding ends the contact, so showing the ball again counts as a new one and Hits goes to 2.
    // Deactivating it ends the contact at once, without a frame in between.
    Call("Ball", "Base", "SetHidden", true);
    RunFrame();
    EXPECT_FALSE(touches());
    Call("Ball", "Base", "SetHidden", false);
    RunFrame();
    EXPECT_EQ(Parameter("Hits"), 2);
    SceneObject("Ball").SetActive(false);
    EXPECT_FALSE(touches());
}

TEST_F(BaseBehaviorTest, TheColliderFollowsWhatIsDrawnUnlessEdited) {
    game.AddObject("A").Trigger().Set("Material", "Ice").Set("Collider", "Circle").Set("Show Collider", true);
    Load();
    WBaseBehavior& base = SceneObject("A").Base();
    base.ObjectSizeChanged({2, 1, 0});
    EXPECT_EQ(base.GetText("Collider Radius"), "1");
    EXPECT_EQ(base.GetComponent<LineRenderer>()->Points().size(), 101);

    base.SetProperty("Edit Collider", true);
    // While editing is on, the radius stays at 1, half of the earlier width of 2. The new size is
    // still remembered: once editing is off, a polygon without an image falls back to a box of 3
    // by 1.
    base.ObjectSizeChanged({3, 1, 0});
    EXPECT_EQ(base.GetComponent<CircleCollider>()->Radius(), 1);
    base.SetProperty("Edit Collider", false);
    base.SetProperty("Collider", "Polygon");
    EXPECT_EQ(base.GetComponent<BoxCollider>()->Size(), Vec2(3, 1));

    Draw("A", 60, 30).GetNode().SetLocalAngle(90);
    base.UpdateCollider();
    auto* polygon = base.GetComponent<PolygonCollider>();
    // 60 by 30 pixels are 0.2 by 0.1 units, or 2 by 1 in the world, and the turned node makes that
    // 1 by 2. Trigger flag and material must carry over to the new collider.
    EXPECT_THAT(polygon->Bounds().Size(), Near({1, 2}, 0.1f));
    EXPECT_TRUE(polygon->IsTrigger());
    EXPECT_EQ(polygon->Material().name, "Ice");
}

}  // namespace
}  // namespace zelto
