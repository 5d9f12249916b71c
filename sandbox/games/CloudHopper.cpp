// A climber. The hopper bounces by itself and the player steers. The course is the same in every run.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "sandbox/games/ArcadeKit.h"
#include "sandbox/games/Projects.h"

namespace sandbox::games {
namespace {

// Builds a climb as rules over named objects and answers them as text. Platforms are sorted into
// the classes "Clouds", "Springs" and "Storms", and the landing rules choose the height of the hop
// by class. Steering and the camera both use Follow, which speeds up with the distance to a
// target. The marker "Probe" is scratch space for several functions, so each rule that reads it
// must come right after the step that places it. The view only rises, and it decides when a fallen
// hopper is thrown back.
constexpr int kSeconds = 45;
constexpr int kCloudCount = 88;
// The 88 clouds end about 108 metres up, so a longer course needs a higher sky.
constexpr float kGround = -2.3f, kSkyHeight = 120;
/// For the action "Jump": these rise about 1.8, 4.6 and 3.8 metres.
constexpr float kHop = 85, kSpringHop = 136, kRescueHop = 124;
constexpr float kEdge = 1.55f;

// The phrases for one direction: the movement, the test that the follower still has that way to
// go, and the opposite step, which sets a gap before the target.
struct Way {
    std::string_view move, isBehind, back;
};
constexpr Way kLeft{"MoveLeftOverTime", "IsRightOfObject", "MoveRight"};
constexpr Way kRight{"MoveRightOverTime", "IsLeftOfObject", "MoveLeft"};
constexpr Way kUp{"MoveUpOverTime", "IsBelowObject", "MoveDown"};

/// While `condition` holds, moves `follower` that way after `target`: `speed` faster for each of three gaps it is
/// behind.
void Follow(GameKit& game, std::string_view follower, std::string_view target, const Way& way, Vec3 gaps, float speed,
            const Phrase& condition) {
    // The three rules add up. With a speed of 3.2 and gaps of 0.15, 0.6 and 1, a view 0.7 metres
    // below the hopper passes two tests and rises at 6.4 metres a second. Within the smallest gap
    // nothing moves, which keeps the follower from trembling around its target.
    for (const float gap : {gaps.x, gaps.y, gaps.z}) {
        game.AddRule().Do({Put("Probe", target), On("Probe").Call(way.back, gap)});
        game.When(condition)
            .And(On(follower).Call(way.isBehind, ObjectNamed("Probe")))
            .Do(On(follower).Call(way.move, speed));
    }
}

void AddScenery(GameKit& game) {
    const auto add = [&](std::string_view name, Vec2 place) {
        return game.AddObject(name).Layer("Background").At(place.x, place.y).NoCollider();
    };
    add("Sky", {0, kSkyHeight / 2 - 4}).Scale(150, kSkyHeight / 2).Sprite("hopper-sky", 0);
    add("Sun", {1.05f, 1.75f}).Sprite("hopper-sun", 1);
    add("Hills", {0, -2.2f}).Sprite("hopper-hills", 3);
    // The haze ends at 49.9 metres and the stars begin at 48, so one takes over from the other
    // without a break.
    for (int i = 0; i < 18; ++i) {
        const Vec2 place(std::sin(static_cast<float>(i) * 2.4f + 4) * 1.4f, 0.6f + static_cast<float>(i) * 2.9f);
        add(fmt::format("Haze {}", i), place).Scale(1.9f, 1.9f).Sprite("hopper-cloud", 2, {{"Opacity", 16.0}});
    }
    for (int i = 0; i < 10; ++i) {
        // Opacity rises from 30 by 25 for each field of stars and stays at 100 from the fourth on.
        add(fmt::format("Stars {}", i), {0, 48 + static_cast<float>(i) * 6.4f})
            .Scale(2, 2)
            .Sprite("kit-stars", 1, {{"Opacity", std::min(100, 30 + i * 25) * 1.0f}});
    }
}

// The ground and all clouds are made here, so they share one thickness and can all be jumped
// through from below. The class given as `kind` must be one that AddBouncing has a landing for, or
// the hopper will not bounce off it.
Object AddPlatform(GameKit& game, std::string_view name, std::string_view kind, Vec2 place, float width) {
    return game.AddObject(name)
        .Class(kind)
        .At(place.x, place.y)
        .Box(width, 0.12f)
        .With("WJumpThroughBehavior", "Jump Through");
}

void Drift(GameKit& game, const std::string& cloud, float speed) {
    const std::string name = cloud + " speed";
    const Phrase velocity = game.Number(name, speed);
    // The speed is set to a fixed sign and not reversed, so a cloud that is past the limit for
    // several frames still turns only once. Clouds start within 1.15 metres of the middle, inside
    // both limits.
    game.When(On(cloud).Call("IsRightOfCoordinate", 1.2)).Do(velocity.Call("SetValue", -speed));
    game.When(On(cloud).Call("IsLeftOfCoordinate", -1.2)).Do(velocity.Call("SetValue", speed));
    game.Always(On(cloud).Call("MoveRightOverTime", ParameterValue(name)));
}

// The rarer models are tested first because the patterns overlap: cloud 10 also fits the common
// one, as 10 % 3 is 1, but gets a rare one. Clouds that fit no pattern get nothing.
std::string_view CollectibleOver(int cloud) {
    if (cloud == 50) return kLegendary;
    if (cloud == 30 || cloud == 68) return kEpic;
    if (cloud % 14 == 10) return kRare;
    return cloud % 3 == 1 ? kCommon : "";
}

/// On the way up the clouds get smaller and further apart, and more of them drift or give way.
void AddCourse(ArcadeKit& game) {
    AddPlatform(game, "Ground", "Clouds", {0, kGround}, 5);
    const Rule start = game.AtStart();
    float y = kGround;
    for (int i = 0; i < kCloudCount; ++i) {
        // Hardness grows evenly and is full from cloud 55 on. Steps then stay at 1.4 metres,
        // within the 1.8 of a plain hop, while missing out a cloud would take 2.8.
        const float number = static_cast<float>(i), hardness = std::min(1.0f, number / 55);
        y += std::lerp(0.95f, 1.4f, hardness);
        // Sines of the cloud's number look irregular but repeat exactly, and keep every cloud
        // within 1.15 metres of the middle.
        const Vec2 place(1.15f * std::sin(number * 1.9f + 1.2f + 0.7f * std::sin(number * 0.83f)), y);
        // Springs take precedence: cloud 40 fits both patterns and becomes a spring. Storm clouds
        // start at 15, come every fifth up to 40 and every third after that, except where a spring
        // takes the place.
        const bool springs = i % 11 == 7, crumbles = !springs && i > 12 && i % (i < 40 ? 5 : 3) == 0;
        const float scale = std::lerp(1.0f, 0.72f, hardness);

        const std::string name = fmt::format("Cloud {}", i);
        AddPlatform(game, name,
                    springs    ? "Springs"
                    : crumbles ? "Storms"
                               : "Clouds",
                    place, 0.95f)
            .Scale(scale, scale)
            .Sprite(springs    ? "hopper-spring"
                    : crumbles ? "hopper-storm"
                               : "hopper-cloud",
                    10);
        // Cloud 22 is the first to drift, with hardness 0.4 and so at 0.74 metres a second.
        if (!springs && !crumbles && i > 16 && i % 4 == 2) Drift(game, name, 0.5f + 0.6f * hardness);
        if (const auto model = CollectibleOver(i); !model.empty())
            start.Do(game.PlaceCollectible(model, {model == kCommon ? place.x : -place.x, y + 0.75f}));
    }
}

void AddSteering(GameKit& game) {
    const Phrase hopper = On("Hopper"), pad = On("Hopper", "Control Pad");
    const Phrase finger = game.AddMarker("Finger"), steered = game.Number("Steered");
    // Cleared in every frame and set again only while a touch is held, so the hopper stops
    // following as soon as the finger is lifted.
    game.Always(steered.Call("SetValue", 0));
    game.WhilePlaying()
        .And(OnSystem().Call("TouchHeld"))
        .Do({finger.Call("SetPosition", ParameterValue("Last Touch Coord")), steered.Call("SetValue", 1)});

    for (const auto& [way, key] : {std::pair(kLeft, "Left is pressed"), std::pair(kRight, "Right is pressed")}) {
        Follow(game, "Hopper", "Finger", way, {0.04f, 0.16f, 0.36f}, 1.4f, steered.Call("Equal", 1));
        game.WhilePlaying().And(pad.Call("DirectionPressed", key)).Do(hopper.Call(way.move, 3.4));
    }
    // The push back equals the fastest steering by finger, 3 * 1.4 = 4.2, so the two cancel out at
    // the edge.
    game.When(hopper.Call("IsLeftOfCoordinate", -kEdge)).Do(hopper.Call(kRight.move, 4.2));
    game.When(hopper.Call("IsRightOfCoordinate", kEdge)).Do(hopper.Call(kLeft.move, 4.2));
}

void AddBouncing(GameKit& game) {
    game.AddEffect("Sparks", kSparks, 70);
    const Phrase jump = On("Hopper", "Jump");
    // Answers the rule so that a caller can add steps to it, such as hiding the storm cloud that
    // was landed on. The velocity test keeps a hopper that is still rising through a platform from
    // bouncing off it.
    const auto landing = [&](std::string_view kind, float height, Color color, std::string_view sound) {
        return game.WhilePlaying()
            .And(On("Hopper", "Physics").Call("IsVelocityLessThan", 0.8))
            .And(jump.Call("JumpedOn").WithEach(kind))
            .Do({jump.Call("Jump", height), On("Hopper", "Gif").Call("SetFrame", 0), game.Play(sound)})
            .Do({Put("Probe", "Hopper"), On("Probe").Call("MoveDown", 0.25)})
            .Do(game.Ring("Probe", color));
    };
    landing("Clouds", kHop, kWhite, "jump");
    landing("Springs", kSpringHop, kMint, "powerup").Do(Spawn("Sparks", "Probe"));

    // Storm clouds give way, and gather again so that the climb is never cut off.
    const Stopwatch sinceStorm = game.AddStopwatch("Since storm");
    landing("Storms", kHop, kLilac, "pop").Do({Affected("Storms").Call("SetHidden", true), sinceStorm.Restart()});
    // The time counts from the latest storm cloud landed on, and then all of them return together.
    // Restarting the stopwatch keeps this from running in every frame afterwards.
    game.When(sinceStorm.Over(2.5f)).Do({Each("Storms").Call("SetHidden", false), sinceStorm.Restart()});
}

/// The camera never comes down again. A hopper that drops out of view is thrown back, at a cost.
void AddClimbing(ArcadeKit& game) {
    const Phrase hopper = On("Hopper"), physics = On("Hopper", "Physics");
    game.AddMarker("View");
    game.AtStart().Do(OnCamera().Call("FollowObject", ObjectNamed("View")));
    Follow(game, "View", "Hopper", kUp, {0.15f, 0.6f, 1.0f}, 3.2f, game.Playing());

    // The rung starts at height 0 and climbs one step of 0.25 a frame while the hopper is above
    // it, which makes 20 points a metre. It never comes down, so height regained after a fall
    // earns nothing.
    const Phrase rung = game.AddMarker("Rung", {0, kGround + 2.3f});
    game.WhilePlaying()
        .And(hopper.Call("IsAboveObject", ObjectNamed("Rung")))
        .Do({rung.Call("MoveUp", 0.25), game.AddPoints(5)});

    const Stopwatch sinceRescue = game.AddStopwatch("Since rescue");
    // The line lies 3.4 metres below the view's middle, just out of sight: with the view at 10 it
    // is at 6.6.
    game.AddRule().Do({Put("Probe", "View"), On("Probe").Call("MoveDown", game.HalfView().y + 0.2f)});
    game.WhilePlaying()
        .And(hopper.Call("IsBelowObject", ObjectNamed("Probe")))
        .And(sinceRescue.Over(0.5f))
        .Do({On("Hopper", "Jump").Call("Jump", kRescueHop), sinceRescue.Restart()})
        .Do(game.Penalty(2));
    // Holds in every frame after play, so the hopper hangs where it was and does not fall out of
    // view behind the final text.
    game.When(game.Over()).Do({physics.Call("SetGravity", false), physics.Call("ResetVelocity")});
}

}  // namespace

std::string CloudHopper() {
    ArcadeKit game({.hint = "Hold and slide to steer.\nClimb as high as you can!", .music = "musicsky"}, kSeconds);
    AddScenery(game);
    game.AddMarker("Probe");
    game.AddObject("Hopper")
        .At(0, kGround + 0.4f)
        .Box(0.4f, 0.56f)
        .Gif("hopper-hero", 30)
        .With("WPhysicsBehavior", "Physics", {{"Lock Rotation", true}, {"Lock X Position", true}})
        .With("WJumpBehavior", "Jump", {{"Default Control", "None"}, {"ButtonActive", false}})
        // The pad is too small to see and only reports the arrow keys: its own steering would cut jumps short.
        .With("W8DirectionMoveBehavior", "Control Pad",
              {{"Default Controls", "Right Joystick (Arrows)"},
               {"scale", 0.001},
               {"anyTouchActivatesControl", false},
               {"Physics", true},
               {"Speed", 0.0}});
    AddCourse(game);
    AddSteering(game);
    AddBouncing(game);
    AddClimbing(game);
    game.CollectWith("Hopper");
    return game.Text();
}

}  // namespace sandbox::games
