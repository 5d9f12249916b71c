/*
 * Drags crates with a simulated pointer and checks their place and speed during the drag and after
 * it ends. Each test builds its scene, starts the run and presses on a crate; the pointer then
 * stays down until a later release. Points given in metres pass through ScreenPoint to reach the
 * pointer.
 */
#include "MotionTest.h"

namespace zelto {
namespace {

class DragTest : public MotionTest {
protected:
    void Grab(std::string_view object, Vec2 towards) {
        Press(ScreenPoint(Position(object)));
        DragTo(ScreenPoint(towards));
    }
};

TEST_F(DragTest, AnObjectHangsUnderThePointerAndFallsWhenLetGo) {
    AddFloor();
    AddCrate("Crate", 0, -1).With("WPhysicsBehavior", "Physics").With("WDragBehavior", "Drag");
    PlayTwice([&] {
        RunFrames(3);
        Grab("Crate", {2, 1});
        EXPECT_TRUE(Holds("Crate", "Drag", "DraggingStarted"));
        RunFor(1);
        EXPECT_FALSE(Holds("Crate", "Drag", "DraggingStarted"));
        EXPECT_THAT(Position("Crate"), Near({2, 1}, 0.01f));

        // The pointer is still down and IsDragging still holds, but the crate no longer follows:
        // it falls at x = 2, not at -2.
        Call("Crate", "Drag", "BreakDrag");
        DragTo(ScreenPoint({-2, 1}));
        EXPECT_TRUE(Holds("Crate", "Drag", "IsDragging"));
        Release();
        EXPECT_TRUE(Holds("Crate", "Drag", "DraggingEnded"));
        RunFor(1.5);
        EXPECT_THAT(Position("Crate"), Near({2, -1}, 0.01f));
    });
}

TEST_F(DragTest, WithPhysicsItIsPulledAlongStoppedByWallsAndCoastsToRest) {
    AddCrate("Crate").With("WDragBehavior", "Drag", {{"Physics", true}});
    game.AddObject("Wall").At(1.4f, 0).Box(0.4f, 4);
    Play(3);
    Grab("Crate", {2.5f, 0});
    RunFor(1);
    // The wall's left face is at 1.4 - 0.2 = 1.2, so a crate 0.2 from middle to side stops at 1.
    EXPECT_THAT(Position("Crate"), Near({1, 0}, 0.02f));

    DragTo(ScreenPoint({0.5f, 0}));
    RunFrame();
    Release();
    EXPECT_LT(Velocity("Crate").x, -1);
    RunFor(6);
    EXPECT_THAT(Velocity("Crate"), Near({0, 0}, 0.01f));
}

TEST_F(DragTest, TheEndOfADragRestoresJustWhatItsBeginningSuspended) {
    AddCrate("Pulled", -1, 0).With("WDragBehavior", "Drag", {{"Physics", true}});
    AddCrate("Lifted", 1, 0).With("WDragBehavior", "Drag").With("WPhysicsBehavior", "Physics", {{"Gravity", false}});
    AddCrate("Pinned", 0, 1).With("WDragBehavior", "Drag");
    Play(3);
    for (const char* object : {"Pulled", "Lifted"}) {
        Grab(object, Position(object) - Vec2(0, 1));
        // Flips the setting in mid-drag, so that the release comes in the other mode than the
        // grab.
        Call(object, "Drag", "SetPhysics", Holds(object, "Drag", "IsPhysics", false));
        Release();
        EXPECT_FALSE(BodyOf(object).IsKinematic()) << object;
    }

    Press(ScreenPoint({0, 1}));
    // The run stops with the pointer down, so the move and the release that follow must leave the
    // crate alone.
    Stop();
    DragTo(ScreenPoint({1, 1}));
    Release();
    EXPECT_TRUE(BodyOf("Pinned").IsKinematic());
    EXPECT_THAT(Position("Pinned"), Near({0, 1}));
}

}  // namespace
}  // namespace zelto
