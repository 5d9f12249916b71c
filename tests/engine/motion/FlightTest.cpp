/*
 * Flies, spins and pushes crates and checks their course, speed and place against bounces and the
 * edges of the frame. Tests add behaviours and rules to a scene, run it for a number of frames at
 * 30 a second, and compare the result with a value worked out by hand. Flight measures by running
 * the game on, so calls in a row cover seconds in a row. The tests of the frame share one table of
 * edges, which holds for a landscape game.
 */
#include "MotionTest.h"

namespace zelto {
namespace {

constexpr const char* kBullet = "Bullet Movement";

/// In metres from the middle of a landscape game, the frame's edges, and the moves that push an object across them.
constexpr float kRightEdge = 3.195f, kTopEdge = kRightEdge * 288 / 512;
// Each row ties an edge to the action that pushes an object outwards over it; the vector is both
// the point on the edge and, once normalised, the outward direction. The top edge is 3.195 * 288 /
// 512 = 1.797.
const struct {
    const char* name;
    const char* move;
    Vec2 edge;
} kEdges[] = {{"Left", "MoveLeft", {-kRightEdge, 0}},
              {"Bottom", "MoveDown", {0, -kTopEdge}},
              {"Right", "MoveRight", {kRightEdge, 0}},
              {"Top", "MoveUp", {0, kTopEdge}}};

class FlightTest : public MotionTest {
protected:
    Object AddBullet(std::string_view name, const Properties& properties, float x = 0, float y = 0) {
        return AddCrate(name, x, y).With("WBulletMovementBehavior", kBullet, properties);
    }
    /// How far the object flies in the next second.
    Vec2 Flight(std::string_view object) {
        const Vec2 from = Position(object);
        RunFrames(30);
        return Position(object) - from;
    }
};

TEST_F(FlightTest, ABulletBouncesOffSolidsLosingGainedSpeedAndPassesTriggers) {
    AddBullet(
        "Ball",
        {{"Speed", 2.0}, {"Angle", 45.0}, {"Acceleration", 2.0}, {"Bounce Off Solids", true}, {"Modify Angle", true}})
        .Circle(0.2f);
    AddCrate("Ghost", 0.6f, 0.6f).Trigger();
    game.AddObject("Wall").At(2, 0).Box(0.4f, 20);
    // Without the acceleration from here on, the second measured below is flown at a constant
    // speed.
    game.When(On("Ball").Call("CollidedWithObject", ObjectNamed("Wall")))
        .Do(On("Ball", kBullet).Call("SetAcceleration", 0.0));
    PlayTwice([&] {
        // With Modify Angle the object's angle is the course less 90 degrees: 45 gives -45 now,
        // and the course of 135 after the bounce gives 45.
        EXPECT_NEAR(Angle("Ball"), -45, 0.1);
        RunFor(1.2);
        // The ball has sped up on its way to the wall, yet leaves at its set speed of 2, which is
        // 1.414 along each axis.
        EXPECT_THAT(Flight("Ball"), Near({-1.414f, 1.414f}, 0.06f));
        EXPECT_NEAR(Angle("Ball"), 45, 0.1);
    });
}

TEST_F(FlightTest, ABulletBouncesOnceAtTheSeamOfTwoBricks) {
    AddBullet("Ball", {{"Speed", 2.0}, {"Angle", 90.0}, {"Bounce Off Solids", true}});
    // The bricks meet at x = 0, right above the ball, so it touches both at once. Turning the
    // velocity round for each of them would cancel out and send the ball on upwards.
    AddCrate("Left", -0.2f, 1);
    AddCrate("Right", 0.2f, 1);
    Play(15);
    EXPECT_THAT(Flight("Ball"), Near({0, -2}, 0.05f));
}

TEST_F(FlightTest, ABulletKeepsItsSpeedThroughManyBouncesInABox) {
    AddBullet("Ball", {{"Speed", 6.0}, {"Angle", 37.0}, {"Bounce Off Solids", true}}).Circle(0.1f);
    for (const float side : {-1.0f, 1.0f}) {
        game.AddObject(fmt::format("Wall {}", side)).At(side, 0).Box(0.2f, 3);
        game.AddObject(fmt::format("Lid {}", side)).At(0, side).Box(3, 0.2f);
    }
    Play();
    for (int second = 0; second < 20; ++second) {
        float flown = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const Vec2 from = Position("Ball");
            RunFrame();
            // Adds up the path frame by frame, since the distance between start and end says
            // little after many bounces. A frame with a bounce counts as its shorter straight
            // line, hence the limit of 4 for a speed of 6.
            flown += glm::distance(from, Position("Ball"));
        }
        ASSERT_GT(flown, 4) << "in second " << second;
        // The inner faces of the walls are 0.9 from the middle, so a ball that gets through one
        // fails here.
        ASSERT_THAT(Position("Ball"), Near({0, 0}, 0.85f));
    }
}

TEST_F(FlightTest, AnInactiveBulletLandsWhereItFalls) {
    AddFloor();
    AddBullet("Ball", {{"Active", false}, {"Bounce Off Solids", true}}, 2, 0).With("WPhysicsBehavior", "Physics");
    Play(45);
    // An x of still 2 shows that the inactive bullet adds no motion of its own to the fall.
    EXPECT_THAT(Position("Ball"), Near({2, -1}, 0.01f));
}

TEST_F(FlightTest, ActionsChangeABulletsCourse) {
    AddBullet("Ball", {{"Speed", 1.0}});
    Play(3);
    Call("Ball", kBullet, "MirrorVelocity");
    // A new speed keeps the course, here the mirrored one to the left, just as a new angle keeps
    // the speed below.
    Call("Ball", kBullet, "SetSpeed", 2.0f);
    EXPECT_THAT(Flight("Ball"), Near({-2, 0}, 0.05f));
    Call("Ball", kBullet, "SetAngle", 90.0f);
    EXPECT_THAT(Flight("Ball"), Near({0, 2}, 0.05f));
    // A negative speed brings the ball to rest instead of sending it backwards.
    Call("Ball", kBullet, "SetSpeed", -1.0f);
    EXPECT_THAT(Flight("Ball"), Near({0, 0}));
    Call("Ball", kBullet, "ResetVelocity");
    // The reset brings back the starting speed of 1, but not the starting course to the right.
    EXPECT_THAT(Flight("Ball"), Near({0, -1}, 0.05f));
}

TEST_F(FlightTest, RotateTurnsByRevolutionsAMinuteAlsoInFlight) {
    // 15 revolutions a minute are 15 * 360 / 60 = 90 degrees a second, anticlockwise unless the
    // direction says otherwise.
    AddCrate("Wheel", 0, 2).With("WRotateBehavior", "Rotate", {{"speed", 15.0}});
    AddBullet("Axe", {{"Speed", 1.0}}).With("WRotateBehavior", "Rotate", {{"speed", 15.0}, {"direction", "Clockwise"}});
    PlayTwice([&] {
        RunFrames(30);
        EXPECT_NEAR(Angle("Wheel"), 90, 2);
        EXPECT_NEAR(Angle("Axe"), -90, 2);
        EXPECT_THAT(Position("Axe"), Near({1, 0}, 0.03f));

        // The speed is kept from 1 to 500: 15 + 900 ends at 500, and 500 - 900 at 1. The second
        // run must start from 15 again to pass the angle checks.
        Call("Wheel", "Rotate", "IncreaseSpeed", 900.0f);
        EXPECT_EQ(Property("Wheel", "Rotate", "speed"), WValue(500.0f));
        Call("Wheel", "Rotate", "DecreaseSpeed", 900.0f);
        EXPECT_EQ(Property("Wheel", "Rotate", "speed"), WValue(1.0f));
    });
}

TEST_F(FlightTest, TheFrameWrapsStopsReflectsOrDampsWhatLeavesIt) {
    constexpr float kMetresPerPixel = kRightEdge / 512;
    const struct {
        const char* reaction;
        float speed;
        // Unhindered, a crate gets from 2.2 to 4.2 in a second. The padding of 40 pixels is 0.25
        // metres, which puts the edge at 2.945. The reflected crate has 1.255 metres left there
        // and ends at 1.69; the damped one comes back at a quarter of its speed and ends at 2.63.
        float x;
    } cases[] = {{"Wrap Around", 2, 4.2f - 2 * kRightEdge},
                 {"Stop", 2, kRightEdge - 40 * kMetresPerPixel},
                 {"Reflect", -2, 1.7f},
                 {"Collide", -0.5f, 2.63f}};
    for (const auto& each : cases) {
        AddCrate(each.reaction, 2.2f, 0)
            .NoCollider()
            .With("WPhysicsBehavior", "Physics", {{"Gravity", false}})
            .With("WStayInFrameBehavior", "Stay In Frame", {{"Reaction", each.reaction}, {"Padding", 40.0}});
        game.AtStart().Do(On(each.reaction, "Physics").Call("SetVelocity", Vec3(2, 0, 0)));
    }
    PlayTwice([&] {
        RunFrames(31);
        for (const auto& each : cases) {
            EXPECT_THAT(Velocity(each.reaction), Near({each.speed, 0})) << each.reaction;
            EXPECT_THAT(Position(each.reaction), Near({each.x, 0}, 0.1f)) << each.reaction;
        }
    });
}

TEST_F(FlightTest, TheFrameStopsWhatTheRulesPushAgainstItsEdges) {
    for (const auto& each : kEdges) {
        // The start is at most 0.16 metres inside the edge, so the first push of 0.3 already goes
        // past it.
        const Vec2 start = each.edge * 0.95f;
        AddCrate(each.name, start.x, start.y)
            .NoCollider()
            .With("WStayInFrameBehavior", "Stay In Frame", {{"Reaction", "Stop"}});
        game.Always(On(each.name).Call(each.move, 0.3));
    }
    PlayTwice([&] {
        for (int frame = 0; frame < 6; ++frame) {
            RunFrame();
            for (const auto& each : kEdges) {
                EXPECT_THAT(Position(each.name), Near(each.edge, 0.001f)) << each.name << " in frame " << frame;
                // The position that rules read has to agree with the node after the frame has
                // corrected it.
                EXPECT_EQ(Property(each.name, "Base", "Position"), WValue(NodeOf(each.name).LocalPosition()));
            }
        }
    });
}

// A stopped body keeps flying outwards and rests on the edge; a reflected or damped one leaves it, also when a rule
// pushes it outwards each frame by less than it flies back.
TEST_F(FlightTest, TheFrameReactsOnceAFrameAlsoToWhatTheRulesPushOut) {
    // At 30 frames a second the nudge amounts to 0.3 metres a second, less than the 0.5 of the
    // slowest body on its way back.
    constexpr float kSpeed = 2, kNudge = 0.01f;
    const struct {
        const char* reaction;
        float speedInwards;
    } reactions[] = {{"Stop", -kSpeed}, {"Reflect", kSpeed}, {"Collide", kSpeed / 4}};
    struct Case {
        std::string name;
        Vec2 edge, outwards;
        float speedInwards;
    };
    std::vector<Case> cases;
    for (const auto& reaction : reactions) {
        for (const auto& edge : kEdges) {
            for (const bool nudged : {false, true}) {
                const Vec2 outwards = glm::normalize(edge.edge);
                // The reference holds only until the next emplace_back, which may move the
                // vector's elements.
                Case& each =
                    cases.emplace_back(fmt::format("{} {}{}", reaction.reaction, edge.name, nudged ? " nudged" : ""),
                                       edge.edge, outwards, reaction.speedInwards);
                const Vec2 start = edge.edge - outwards * 0.2f;
                AddCrate(each.name, start.x, start.y)
                    .NoCollider()
                    .With("WPhysicsBehavior", "Physics", {{"Gravity", false}})
                    .With("WStayInFrameBehavior", "Stay In Frame", {{"Reaction", reaction.reaction}});
                game.AtStart().Do(On(each.name, "Physics").Call("SetVelocity", Vec3(outwards * kSpeed, 0)));
                if (nudged) game.Always(On(each.name).Call(edge.move, kNudge));
            }
        }
    }
    PlayTwice([&] {
        RunFrames(30);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            EXPECT_NEAR(glm::dot(Velocity(each.name), -each.outwards), each.speedInwards, 0.01f);
            // Distance from the edge, measured inwards: 0 on the edge, negative outside the frame.
            const float inside = glm::dot(each.edge - Position(each.name), each.outwards);
            if (each.speedInwards < 0) {
                EXPECT_NEAR(inside, 0, 0.001f);
            } else {
                EXPECT_GT(inside, 0.1f);
            }
        }
    });
}

TEST_F(FlightTest, TheFrameTurnsABulletBack) {
    game.Portrait();
    // In portrait the long side is upright, so 2.5 is inside the frame. At 2 metres a second the
    // ball gets to the edge and turns within the 20 frames.
    AddBullet("Ball", {{"Speed", 2.0}, {"Angle", 90.0}}, 0, 2.5f).With("WStayInFrameBehavior", "Stay In Frame");
    Play(20);
    EXPECT_THAT(Flight("Ball"), Near({0, -2}, 0.05f));
}

}  // namespace
}  // namespace zelto
