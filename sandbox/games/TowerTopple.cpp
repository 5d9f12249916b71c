// A physics toy. A sling fires at one tower after another, and whatever falls off the plinth scores.

#include "sandbox/games/ArcadeKit.h"
#include "sandbox/games/Projects.h"

namespace sandbox::games {
namespace {

constexpr int kSeconds = 60;
constexpr float kSecondsPerTower = 14, kReloadSeconds = 1.5f;
constexpr Vec2 kSling(-1.9f, -0.45f);
/// The middle of the plinth's top.
constexpr Vec2 kPlinth(1.6f, -1.1f);
// Around kPlinth.x this puts the plinth's edges at x 0.95 and 2.25; the posts of a storey stand
// 0.34 either side of its middle.
constexpr float kPlinthWidth = 1.3f;
/// The name that the engine gives an object's first rubber band.
constexpr std::string_view kBand = "Rubberband 1";
// This is 0.5 below the plinth's top at -1.1, so a block still resting up there does not count.
constexpr float kWaterLine = -1.6f;
// A post of 0.5 and a beam of 0.14 make 0.64. The 0.01 left over keeps stacked blocks from
// overlapping when they appear.
constexpr float kStorey = 0.65f;

struct Block {
    std::string_view model, picture;
    /// Zero for an outline traced from the picture.
    Vec2 box;
    // Paid when the block sinks. The bestScore in SampleGames adds these up, so a change here
    // calls for a new sum there: the first tower's four posts, two beams and roof make 80 + 60 +
    // 50 = 190.
    int points;
};
constexpr Block kPost{"Post", "tower-post", {0.16f, 0.5f}, 20};
constexpr Block kBeam{"Beam", "tower-beam", {0.9f, 0.14f}, 30};
constexpr Block kCrate{"Crate", "tower-crate", {0.3f, 0.3f}, 20};
constexpr Block kRoof{"Roof", "tower-roof", {0, 0}, 50};
// The 40 points are for a keg that sinks whole; one that is set off earns 100 in AddBlast instead.
constexpr Block kKeg{"Keg", "tower-keg", {0.3f, 0.3f}, 40};

/// Blocks with their middles, from the top of the plinth.
using Blocks = std::vector<std::pair<Block, Vec2>>;

struct Tower {
    Blocks blocks;
    // These places and prizePlace are positions in the scene, whereas the blocks' are counted from
    // kPlinth.
    std::vector<Vec2> commons;
    /// Offered only the first time that the tower is built.
    std::string_view prize;
    Vec2 prizePlace;
};

/// `rest` stands in or on that many storeys of two posts and a beam.
Blocks Storeys(int count, Blocks rest) {
    // On the second storey the floor is 0.65: the posts reach from 0.65 to 1.15 and the beam from
    // 1.155 to 1.295, just under the next floor at 1.3.
    for (int storey = 0; storey < count; ++storey) {
        const float floor = kStorey * static_cast<float>(storey);
        rest.push_back({kPost, {-0.34f, floor + 0.25f}});
        rest.push_back({kPost, {0.34f, floor + 0.25f}});
        rest.push_back({kBeam, {0, floor + 0.575f}});
    }
    return rest;
}

/// A crate or a keg on that floor.
std::pair<Block, Vec2> Stood(const Block& block, float floor, float x = 0) {
    // Half the box's height lifts the block onto its floor: a keg on floor 1 has its middle at
    // 0.65 + 0.15 = 0.8. A roof has a zero box and would get no lift, hence RoofOn with its fixed
    // 0.18.
    return {block, {x, floor * kStorey + block.box.y / 2}};
}

std::pair<Block, Vec2> RoofOn(float floor) {
    return {kRoof, {0, floor * kStorey + 0.18f}};
}

/// After the last they start over.
std::vector<Tower> Towers() {
    // A floor may be a fraction. The fourth tower's keg stands on floor 1.7, which is 1.105 up,
    // because the extra beam beneath it has its middle at 1.03 and its top at 1.1.
    return {
        {Storeys(2, {RoofOn(2)}), {{-0.9f, -0.15f}, {-0.1f, -0.15f}, {0.7f, -0.35f}}, kRare, {1.6f, -0.8f}},
        {Storeys(2, {Stood(kKeg, 1), Stood(kCrate, 2, -0.2f), Stood(kCrate, 2, 0.2f)}),
         {{-1.0f, 0.05f}, {-0.3f, 0.25f}, {0.7f, -0.6f}},
         kRare,
         {1.6f, -0.8f}},
        {Storeys(3, {Stood(kKeg, 0), RoofOn(3)}),
         {{-0.7f, -0.2f}, {0.6f, -0.4f}, {1.6f, -0.15f}},
         kRare,
         {1.6f, 0.45f}},
        {Storeys(1, {Stood(kCrate, 0),
                     Stood(kCrate, 1, -0.26f),
                     Stood(kCrate, 1, 0.26f),
                     {kBeam, {0, kStorey + 0.38f}},
                     Stood(kKeg, 1.7f)}),
         {{-0.8f, 0.3f}, {-0.1f, -0.2f}, {1.0f, 0.9f}},
         kEpic,
         {2.6f, 0.1f}},
        {Storeys(3, {Stood(kCrate, 0), Stood(kCrate, 1), Stood(kKeg, 2), Stood(kCrate, 3)}),
         {{-0.9f, -0.1f}, {-0.1f, -0.1f}, {-0.3f, 0.8f}},
         kLegendary,
         {2.7f, 0.9f}},
    };
}

Properties Rope(std::string_view to, float width, Color color) {
    return {{"Join To", to}, {"PathWidth", width}, {"PathColor", color}};
}

void AddScenery(GameKit& game) {
    game.Background("tower-back");
    // The box is 0.8 high and its middle lies 0.4 down, which brings its top to kPlinth.y, where
    // the towers are built.
    game.AddObject("Plinth")
        .At(kPlinth.x, kPlinth.y - 0.4f)
        .Box(kPlinthWidth, 0.8f)
        .Set("Material", "Metal")
        .Sprite("tower-plinth", 5);
    game.AddObject("Fork").At(kSling.x, kSling.y - 0.6f).NoCollider().Sprite("tower-sling", 5);

    game.AddObject("Wrecker")
        .At(0.4f, 0.3f)
        .Circle(0.24f)
        .Sprite("tower-wrecker", 20)
        .With("WPhysicsBehavior", "Physics", {{"Mass", 8.0}, {"Drag", 0.4}});
    Properties hinge = Rope("Wrecker", 0.03f, Color::Hex(0x221E45));
    hinge.emplace_back("UseMotor", false);
    game.AddObject("Hook").At(0.4f, 1.9f).NoCollider().With("WHingeJointBehavior", "Hinge 1", hinge);
}

/// The ball hangs in the band, is held by the pointer, is flung by the band, and flies free until the next is due.
void AddSling(ArcadeKit& game) {
    enum State { kLoaded, kHeld, kFlung, kFlying };
    game.AddObject("Ball")
        .At(kSling.x, kSling.y)
        .Circle(0.17f)
        .Sprite("tower-ball", 30)
        .With("WPhysicsBehavior", "Physics", {{"Mass", 9.0}, {"Gravity", false}})
        .With("WTrailEffectBehavior", "Trail Effect",
              {{"Color", kWhite.WithAlpha(0.5f)}, {"Length", 25.0}, {"Start Width", 28.0}});
    Properties band = Rope("Ball", 0.7f, kPink);
    band.insert(band.end(), {{"Elasticity", 0.01}, {"DynamicWidth", false}});
    game.AddObject("Sling").At(kSling.x, kSling.y).NoCollider().With("WRubberbandJointBehavior", kBand, band);

    const Phrase state = game.Number("Sling state"), ball = On("Ball"), physics = On("Ball", "Physics");
    const Phrase finger = game.AddMarker("Finger"), touching = OnSystem().Call("TouchHeld");
    const Stopwatch sinceShot = game.AddStopwatch("Since shot");
    // The unary plus turns the enumerator into a plain int for the call.
    const auto is = [&](State wanted) { return state.Call("Equal", +wanted); };
    const auto become = [&](State next) { return state.Call("SetValue", +next); };
    // Setting a position that was set before does nothing, wherever the ball has rolled since; hence the nudge.
    const auto hold = [&](std::string_view at) {
        return Actions{ball.Call("MoveUp", 0.001), Put("Ball", at), physics.Call("ResetVelocity")};
    };

    game.When(touching).Do(finger.Call("SetPosition", ParameterValue("Last Touch Coord")));
    // The finger must be left of x -1.65, so a touch on the tower's side neither picks up the ball
    // nor drags it over there.
    const Phrase pulledBack = finger.Call("IsLeftOfCoordinate", kSling.x + 0.25f);
    game.WhilePlaying()
        .And(is(kLoaded))
        .And(touching)
        .And(pulledBack)
        .Do({become(kHeld), physics.Call("SetDrag", 48), game.Play("click")});
    game.When(is(kHeld)).And(pulledBack).Do(hold("Finger"));
    // The heavy drag of the held ball goes to 0 so that the band can throw it. The stopwatch
    // restarted here times all that follows: free at 0.09 s, hidden at 1.2 s, loaded again at 1.5
    // s.
    game.WhilePlaying()
        .And(is(kHeld))
        .And(OnSystem().Call("TouchUp"))
        .Do({become(kFlung), physics.Call("SetDrag", 0), sinceShot.Restart(), game.Play("whoosh")});
    // The band has to let go, or it would pull the ball back. Gravity, off while the ball hung in
    // the band, now bends its flight.
    game.When(is(kFlung))
        .And(sinceShot.Over(0.09f))
        .Do({become(kFlying), On("Sling", kBand).Call("UnJoin"), physics.Call("SetGravity", true)});
    // The state stays kFlying for the last 0.3 s, so the hidden ball is held at the sling, without
    // speed or gravity, until the next rule joins the band to it.
    game.When(is(kFlying))
        .And(sinceShot.Over(kReloadSeconds - 0.3f))
        .Do({ball.Call("SetHidden", true), ball.Call("SetRotation", 0), physics.Call("SetGravity", false)})
        .Do(hold("Sling"));
    game.When(is(kFlying))
        .And(sinceShot.Over(kReloadSeconds))
        .Do({become(kLoaded), ball.Call("SetHidden", false), On("Sling", kBand).Call("JoinTo", ObjectNamed("Ball"))})
        .Do(game.Ring("Sling", kWhite));
    game.When(ball.Call("CollidedWithObject").WithEach("Blocks"))
        .Or(ball.Call("CollidedWithObject", ObjectNamed("Wrecker")))
        .Do({game.Play("hit"), Spawn("Sparks", "Ball")});
}

void AddBlock(ArcadeKit& game, const Block& block) {
    const Object model = game.AddModel(block.model).Class("Blocks").Sprite(block.picture);
    block.box.x > 0 ? model.Box(block.box.x, block.box.y) : model.Set("Collider", "Polygon");
    model.With("WPhysicsBehavior", "Physics", {{"Mass", 3.0}, {"Gravity", false}});
    // Gravity is given to the clones alone, so the model they are copied from does not fall.
    game.ForClonesOf(block.model).Do(On(block.model, "Physics").Call("SetGravity", true));

    const Phrase self = On(block.model), sinks = self.Call("IsBelowCoordinate", kWaterLine);
    // One that flies out of the picture goes under at its edge, where the points can be seen.
    const float edge = game.HalfView().x;
    // The new place is 0.01 under the water line, at -1.61, so a block that left the picture at
    // any height then counts as sunk in the rules below.
    game.When(sinks)
        .And(self.Call("IsRightOfCoordinate", edge - 0.3f))
        .Or(self.Call("IsRightOfCoordinate", edge + 0.4f))
        .And(IsClone(block.model))
        .Do(self.Call("SetPosition", Vec3(edge - 0.3f, kWaterLine - 0.01f, 0)));
    // Points and splash take their place from the block, so this rule stands before the one that
    // removes it. That one also holds after the end, when blocks still vanish but no longer score.
    game.WhilePlaying()
        .And(sinks)
        .Do({OnParameter("Standing").Call("Decrease"), game.Play("splash")})
        .Do({Put("Site", block.model), On("Site").Call("MoveUp", 0.1), Spawn("Splash", "Site")})
        .Do(game.Award("Site", block.points));
    game.When(sinks).Do(self.Call("RemoveClone"));
}

/// A keg goes off when the ball or the wrecker touches it.
void AddBlast(ArcadeKit& game) {
    game.AddObject("Blast").NoCollider().With("WExplosionForceBehavior", "Explosion Force",
                                              {{"Power", 130.0}, {"Radius", 1.6}});
    const Phrase keg = On(kKeg.model);
    // Removing the keg here keeps it from sinking later, which would take it off "Standing" a
    // second time and pay for it again.
    game.When(keg.Call("CollidedWithObject", ObjectNamed("Ball")))
        .Or(keg.Call("CollidedWithObject", ObjectNamed("Wrecker")))
        .And(game.Playing())
        .Do({Put("Blast", kKeg.model), On("Blast", "Explosion Force").Call("Explode"), game.Play("explosion")})
        .Do(Spawn("Explosion", "Blast"))
        .Do(game.Award("Blast", 100))
        .Do({OnParameter("Standing").Call("Decrease"), keg.Call("RemoveClone")});
}

void AddTowers(ArcadeKit& game) {
    const Phrase standing = OnParameter("Standing"), number = game.Number("Tower"), due = game.Number("Tower due", 1);
    const Phrase site = On("Site");
    const Stopwatch age = game.AddStopwatch("Tower age");
    // The first tower is due from the outset, without waiting for play to begin. This restart
    // gives it its full 14 s of play.
    game.When(game.Begins()).Do(age.Restart());

    const Phrase isDue = due.Call("Equal", 1), lap = game.Number("Lap");
    const auto towers = Towers();
    for (int index = 0; const Tower& tower : towers) {
        const Phrase isNext = number.Call("Equal", index++);
        const Rule build = game.When(isDue).And(isNext);
        // One marker serves all the blocks, so each move must be followed by its spawn before the
        // next move.
        for (const auto& [block, place] : tower.blocks)
            build.Do({site.Call("SetPosition", Vec3(kPlinth + place, 0)), Spawn(block.model, "Site")});
        // Each block lost, sunk or blown up, takes one off this count, so it must match what was
        // spawned: 7 for the first tower.
        build.Do(standing.Call("SetValue", static_cast<int>(tower.blocks.size())));
        for (const Vec2 place : tower.commons) build.Do(game.PlaceCollectible(kCommon, place));
        game.When(isDue).And(isNext).And(lap.Call("Equal", 0)).Do(game.PlaceCollectible(tower.prize, tower.prizePlace));
    }
    // This stands after the rules of all the towers. If the number went up among them while a
    // tower was still due, the next tower's rule could match as well.
    game.When(isDue).Do({due.Call("SetValue", 0), number.Call("Increase"), age.Restart(), game.Play("pop")});
    // With five towers, number 5 becomes 0 again, and the higher lap keeps the prizes from being
    // offered twice.
    game.When(number.Call("Equal", static_cast<int>(towers.size())))
        .Do({number.Call("SetValue", 0), lap.Call("Increase")});

    // Going on to -1 pays the bonus once; the next build sets the count anew. Taking off 1 - 14 =
    // -13 s puts the age at 13 s, one second short of the next tower.
    game.WhilePlaying()
        .And(standing.Call("Equal", 0))
        .Do({standing.Call("Decrease"), game.AddPoints(150), game.Play("powerup")})
        .Do({age.Restart(), age.TakeOff(1 - kSecondsPerTower)})
        .Do(game.Announce("CLEAR! +150"));
    game.WhilePlaying()
        .And(age.Over(kSecondsPerTower))
        .And(Each("Blocks").Call("IsHidden", false))
        .And(Each("Collectibles").Call("IsHidden", false))
        .Do({Affected("Blocks").Call("RemoveClone"), Affected("Collectibles").Call("RemoveClone"),
             due.Call("SetValue", 1)});
}

}  // namespace

std::string TowerTopple() {
    ArcadeKit game({.hint = "Pull the ball back and let go.\nKnock everything into the water!",
                    .music = "musicdusk",
                    .landscape = true},
                   kSeconds);
    game.AddNumber("Standing");
    game.AddMarker("Site");
    game.AddEffect("Splash", kSplash, 45);
    game.AddEffect("Sparks", kSparks, 45);
    game.AddEffect("Explosion", kExplosion, 70);
    AddScenery(game);
    AddSling(game);
    // A block that Towers uses has to be in this list as well, or its model and its rules for
    // sinking would not exist.
    for (const Block& block : {kPost, kBeam, kCrate, kRoof, kKeg}) AddBlock(game, block);
    AddBlast(game);
    AddTowers(game);
    game.CollectWith("Ball");
    return game.Text();
}

}  // namespace sandbox::games
