// A brick breaker. Bricks are worth more the longer the paddle goes untouched, and a full wall follows a cleared one.

#include <fmt/format.h>

#include <span>

#include "sandbox/games/ArcadeKit.h"
#include "sandbox/games/Projects.h"

namespace sandbox::games {
namespace {

// Builds the whole game as rules and answers them as text. The builders share objects and numbers
// by name: "Worth", "Pace", "Since extra ball" and the marker "Probe" are created in BrickStorm
// before the functions whose rules use them. Several rules depend on what an earlier rule did in
// the same frame, so the order of the calls in BrickStorm matters. Whether a ball is hidden tells
// every rule whether it is in play, and `sinceReturn` tells serving and rescue how long ago the
// paddle was last touched.
constexpr int kSeconds = 60;
constexpr int kColumns = 7;
constexpr std::pair<std::string_view, Color> kRows[] = {
    {"Pink", kPink}, {"Gold", kGold}, {"Mint", kMint}, {"Sky", kSky}, {"Lilac", kLilac}};
constexpr Vec2 kBrickPitch(0.49f, 0.25f);
constexpr float kTopRow = 1.75f, kCeiling = 2.5f;
constexpr float kPaddleY = -2.35f, kPaddleWidth = 0.95f;
constexpr std::string_view kBalls[] = {"Ball 1", "Ball 2", "Ball 3"};
constexpr int kLeastWorth = 10, kMostWorth = 30;
constexpr int kBricksPerCollectible = 4, kBricksPerExtraBall = 12;

/// The player drags an unseen grip that covers the screen. The rail takes its place far below the screen, "Stay In
/// Frame" lifts it to the bottom edge, and so the paddle gets the pointer's x without its y.
void AddPaddle(GameKit& game) {
    // The view is 3.6 by 6.4 metres, so the grip still spans its width after being dragged 2.2
    // metres to either side.
    game.AddObject("Grip").Layer("Background").Box(8, 14).Trigger().With("WDragBehavior", "Drag");
    game.AddObject("Rail")
        .At(0, -game.HalfView().y)
        .NoCollider()
        .With("WStayInFrameBehavior", "Stay In Frame", {{"Reaction", "Stop"}});
    game.AddObject("Paddle").At(0, kPaddleY).Box(kPaddleWidth, 0.2f).Trigger().Sprite("brick-paddle", 20);

    const Phrase paddle = On("Paddle");
    // The paddle holds still for the first 0.3 seconds and once the game is over. It reads the
    // rail before the rail is sent down again, and so gets the height that "Stay In Frame" has
    // corrected: -3.2 + 0.85 gives kPaddleY, -2.35.
    game.When(game.Over())
        .Or(OnSystem().Call("RanShorterThan", 0.3))
        .Else()
        .Do({Put("Paddle", "Rail"), paddle.Call("MoveUp", kPaddleY + game.HalfView().y)})
        .Do({Put("Rail", "Grip"), On("Rail").Call("MoveDown", 10)});
    // The paddle's middle may go to 1.8 - 0.475 = 1.325 metres on either side, which keeps its
    // ends in view.
    const float reach = game.HalfView().x - kPaddleWidth / 2;
    game.When(paddle.Call("IsLeftOfCoordinate", -reach)).Do(paddle.Call("SetPosition", Vec3(-reach, kPaddleY, 0)));
    game.When(paddle.Call("IsRightOfCoordinate", reach)).Do(paddle.Call("SetPosition", Vec3(reach, kPaddleY, 0)));
}

// Showing the ball is what puts it into play. "Pace" is read when the rule runs, so a ball
// launched later starts faster.
Actions Launch(GameKit& game, std::string_view ball, float degrees) {
    const Phrase bullet = On(ball, "Bullet Movement");
    return {On(ball).Call("SetHidden", false), bullet.Call("SetAngle", degrees),
            bullet.Call("SetSpeed", ParameterValue("Pace")), game.Play("laser")};
}

/// The further from the paddle's middle a ball lands, the flatter it leaves.
void AddRebound(GameKit& game, std::string_view name, const Stopwatch& sinceReturn) {
    const Phrase ball = On(name), bullet = On(name, "Bullet Movement");
    const Phrase lands = ball.Call("CollidedWithObject", ObjectNamed("Paddle"));
    constexpr float kAngles[] = {145, 122, 102, 78, 58, 35};
    // Six equal zones, each about 0.158 metres wide, one for each angle from left to right.
    constexpr float kZone = kPaddleWidth / std::size(kAngles);
    // This rule sets the leftmost angle for every landing and puts the probe on the border between
    // the first two zones. The rules below must come after it, as they correct that angle step by
    // step.
    game.When(lands)
        .Do({Put("Probe", "Paddle"), On("Probe").Call("MoveLeft", kPaddleWidth / 2 - kZone)})
        .Do({bullet.Call("SetAngle", kAngles[0]), bullet.Call("SetSpeed", ParameterValue("Pace"))})
        .Do({OnParameter("Worth").Call("SetValue", kLeastWorth), sinceReturn.Restart(), game.Play("bounce")})
        .Do(game.Ring(name, kMint));
    // Each rule that holds overwrites the angle and moves the probe one border on. A ball 0.2
    // metres right of the middle passes the borders at -0.317, -0.158, 0 and 0.158 but not 0.317,
    // and so leaves at 58 degrees.
    for (const float angle : std::span(kAngles).subspan(1)) {
        game.When(lands)
            .And(ball.Call("IsRightOfObject", ObjectNamed("Probe")))
            .Do({bullet.Call("SetAngle", angle), On("Probe").Call("MoveRight", kZone)});
    }
}

/// A hidden ball is out of play, and waits on the paddle.
void AddBall(GameKit& game, std::string_view name, const Stopwatch& sinceReturn) {
    game.AddObject(name)
        .Class("Balls")
        .At(0, kPaddleY)
        .Hidden()
        .Circle(0.085f)
        .Set("Material", "Ice")
        .Sprite("brick-ball", 30)
        .With("WBulletMovementBehavior", "Bullet Movement", {{"Speed", 0.0}, {"Bounce Off Solids", true}})
        .With("WStayInFrameBehavior", "Stay In Frame", {{"Padding", 14.0}})
        .With("WTrailEffectBehavior", "Trail Effect",
              {{"Color", kWhite.WithAlpha(0.6f)}, {"Length", 18.0}, {"Start Width", 18.0}});
    const Phrase ball = On(name);
    AddRebound(game, name, sinceReturn);
    // The ring is spawned before the ball is hidden, because the next rule takes a hidden ball
    // back to the paddle and the ring would show there.
    game.When(ball.Call("IsBelowCoordinate", 0.2f - game.HalfView().y))
        .Or(game.Over())
        .And(ball.Call("IsHidden", false))
        .Do(game.Ring(name, kPink))
        .Do(ball.Call("SetHidden", true));
    // This runs in every frame, so a waiting ball follows the paddle and starts from above it when
    // launched.
    game.When(ball.Call("IsHidden", true))
        .Do({On(name, "Bullet Movement").Call("SetSpeed", 0), Put(name, "Paddle"), ball.Call("MoveUp", 0.25)});
}

void AddServing(ArcadeKit& game, const Stopwatch& sinceReturn) {
    const Phrase waiting = game.Number("Waiting", 1), sinceExtra = OnParameter("Since extra ball");
    // Holds when no ball is in play. "Waiting" then keeps it from charging the penalty again in
    // each frame until the serve, and because it starts at 1, the first serve is free.
    game.When(Each("Balls").Call("IsHidden", false))
        .Or(waiting.Call("Equal", 1))
        .Or(game.Over())
        .Else()
        .Do({waiting.Call("SetValue", 1), sinceReturn.Restart()})
        .Do(game.Penalty(3));
    // "Waiting" is cleared in the same rule that shows the ball. Cleared any earlier, it would let
    // the rule above take the empty field for another loss.
    game.WhilePlaying()
        .And(waiting.Call("Equal", 1))
        .And(sinceReturn.Over(1))
        .Do({waiting.Call("SetValue", 0), sinceReturn.Restart(), OnParameter("Worth").Call("SetValue", kLeastWorth)})
        .Do(Launch(game, kBalls[0], 72));
    game.AddObject("Next ball").NoCollider().Sprite("brick-ball", 30);
    game.AddRule().Do({Put("Next ball", kBalls[0]), On("Next ball").Call("SetHidden", true)});
    game.When(waiting.Call("Equal", 1)).Do(On("Next ball").Call("SetHidden", false));

    // The first hidden ball resets the count, so the rules for the balls after it no longer hold
    // and one ball comes out at a time. With all three in play the count stays at 12 or more, and
    // the next ball to be lost comes straight back.
    for (const std::string_view ball : kBalls) {
        game.WhilePlaying()
            .And(sinceExtra.Call("LargerThan", kBricksPerExtraBall - 1))
            .And(On(ball).Call("IsHidden", true))
            .Do(sinceExtra.Call("SetValue", 0))
            .Do(Launch(game, ball, 105))
            .Do(game.Popup(ball, "Extra ball!"));
    }
    // A ball that has got into a flat or endless path is sent home.
    game.When(sinceReturn.Over(8)).Do({Each("Balls", "Bullet Movement").Call("SetAngle", 290), sinceReturn.TakeOff(3)});
}

void AddBrick(ArcadeKit& game, const std::string& name, Vec2 place, Color color) {
    game.AddObject(name)
        .Class("Bricks")
        .At(place.x, place.y)
        .Box(kBrickPitch.x, kBrickPitch.y)
        .Sprite("brick-brick", 10, {{"Color", color}});
    // Every brick has this rule for its own colour. It must come before the shared rule in
    // AddWall, which clones the ring and raises "Worth": the ring needs the colour first, and the
    // points must match the number shown.
    game.When(On(name).Call("CollidedWithObject").WithEach("Balls"))
        .Do({game.AddPoints(ParameterValue("Worth")), On("Ring", "Sprite").Call("SetColor", color)});
}

void AddWall(ArcadeKit& game) {
    for (int row = 0; const auto& [name, color] : kRows) {
        for (int column = 0; column < kColumns; ++column) {
            // Columns are counted from the middle one: column 0 is at -3 * 0.49 = -1.47, and row 4
            // is at 1.75 - 4 * 0.25 = 0.75.
            const Vec2 place = Vec2(0, kTopRow) + Vec2(column - kColumns / 2, -row) * kBrickPitch;
            AddBrick(game, fmt::format("{} {}", name, column + 1), place, color);
        }
        ++row;
    }

    game.AddEffect("Sparks", kSparks, 40);
    // Starting at 2 brings the first collectible after two bricks, and the later ones after four
    // each.
    const Phrase worth = OnParameter("Worth"), sinceDeal = game.Number("Since collectible", 2);
    // The probe keeps the brick's place for everything spawned here and for the collectible dealt
    // below. "Worth" grows only after the popup has shown it.
    game.When(Each("Bricks").Call("CollidedWithObject").WithEach("Balls"))
        .Do({On("Probe").Call("SetPositionToObject").WithAffected("Bricks"), Spawn("Ring", "Probe"),
             Spawn("Sparks", "Probe")})
        .Do(game.PopupGain("Probe", ParameterValue("Worth")))
        .Do({Affected("Bricks").Call("SetHidden", true), game.Play("brick"), worth.Call("Add", 5)})
        .Do({sinceDeal.Call("Increase"), OnParameter("Since extra ball").Call("Increase")});
    // Without a touch of the paddle, bricks are worth 10, 15, 20, 25 and then 30 each.
    game.When(worth.Call("LargerThan", kMostWorth)).Do(worth.Call("SetValue", kMostWorth));
    game.When(sinceDeal.Call("Equal", kBricksPerCollectible))
        .Do(sinceDeal.Call("SetValue", 0))
        .Do(game.DealCollectible("Probe"));
}

void AddNextWall(ArcadeKit& game) {
    const Phrase cleared = game.Number("Cleared");
    // Holds when no brick is left. "Cleared" makes the bonus count once, although the wall may
    // stay empty for many frames.
    game.When(Each("Bricks").Call("IsHidden", false))
        .Or(cleared.Call("Equal", 1))
        .Else()
        .Do({cleared.Call("SetValue", 1), game.AddPoints(250), game.Play("powerup")})
        .Do(game.Announce("CLEAR! +250"));
    // It waits until no ball would be walled in.
    game.When(Each("Balls").Call("IsAboveCoordinate", kTopRow - kBrickPitch.y * std::size(kRows)))
        .Or(cleared.Call("Equal", 0))
        .Or(game.Over())
        .Else()
        .Do({cleared.Call("SetValue", 0), Each("Bricks").Call("SetHidden", false), game.Play("whoosh")});
}

}  // namespace

std::string BrickStorm() {
    ArcadeKit game({.hint = "Drag to move the paddle.\nBreak bricks, catch what falls!", .music = "musicneon"},
                   kSeconds);
    game.Background("brick-back");
    game.AddMarker("Probe");
    game.AddNumber("Worth", kLeastWorth);
    game.AddNumber("Since extra ball");
    // After 30 seconds of play the pace is 4.2 + 0.9 = 5.1. A ball in flight keeps its speed until
    // it next meets the paddle.
    game.When(game.EachSecond()).Do(game.Number("Pace", 4.2f).Call("Add", 0.03));
    // Half a metre of its height lies below its middle, so its lower face is at kCeiling. That
    // leaves room for a ball to bounce above the wall.
    game.AddObject("Ceiling").At(0, kCeiling + 0.5f).Box(5, 1);

    const Stopwatch sinceReturn = game.AddStopwatch("Since return");
    AddPaddle(game);
    for (const std::string_view ball : kBalls) AddBall(game, ball, sinceReturn);
    AddServing(game, sinceReturn);
    AddWall(game);
    AddNextWall(game);
    game.DropCollectibles(1.7);
    game.CollectWith("Paddle");
    return game.Text();
}

}  // namespace sandbox::games
