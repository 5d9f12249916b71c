// A dodger. The belt gets faster and denser, and later saucers give chase. The run ends with the shield or the clock.

#include "sandbox/games/ArcadeKit.h"
#include "sandbox/games/Projects.h"

namespace sandbox::games {
namespace {

constexpr int kSeconds = 60;
constexpr int kShield = 4;
constexpr float kSafeSeconds = 3;
constexpr float kSaucersFrom = 22;
// Hazards enter at this height and are removed at the same distance below the middle.
constexpr float kOffScreen = 3.8f;

struct Rock {
    std::string_view model;
    float scale;
    /// In degrees a second.
    float spin;
    /// In metres a second, on top of the belt's pace.
    Vec2 drift;
    bool burns = false;
};
// A row's place, counted from 1, is the value of "Kind" that spawns it. The range of that number
// follows the size of the table, so a new row is drawn like the others.
constexpr Rock kRocks[] = {
    {"Boulder", 0.95f, 25, {0, 0}},
    {"Rock", 0.65f, -60, {0.15f, 0.4f}},
    {"Stone", 0.6f, 70, {-0.15f, 0.5f}},
    {"Comet", 0.4f, -150, {0, 1.2f}, true},
};

void AddSpace(ArcadeKit& game) {
    game.Background("drift-back");
    const auto addStars = [&](std::string_view name, float scale, float opacity, float speed) {
        game.AddObject(name)
            .Class("Stars")
            .Layer("Background")
            .NoCollider()
            .Scale(scale, scale)
            .Sprite("kit-stars", 1, {{"Opacity", opacity}})
            .With("WScrollableTexture", "Scrollable Texture", {{"ScrollSpeed", speed}, {"ScrollDirection", 270.0}});
    };
    // The near layer is larger, less transparent and twice as fast as the far one, which gives the
    // sky its depth.
    addStars("Far stars", 2, 55, 0.05f);
    addStars("Near stars", 3.1f, 90, 0.1f);
    game.WhilePlaying().Do(Each("Stars", "Scrollable Texture").Call("ChangeScrollSpeedOverTime", 0.3));

    game.AddObject("Planet")
        .Layer("Background")
        .At(0.75f, 1.7f)
        .NoCollider()
        .Sprite("drift-planet", 2, {{"Color", Color::Hex(0xD8C8FF)}, {"Opacity", 45.0}});
    game.WhilePlaying().Do(On("Planet").Call("MoveDownOverTime", 0.09));
}

void AddRocket(ArcadeKit& game) {
    // The rocket chases this marker, not the touch itself, so it flies at its own speed instead of
    // jumping. Both start in the same place, which keeps it still until the first touch.
    const Phrase finger = game.AddMarker("Finger", {0, -1.9f});
    game.AddObject("Rocket")
        .At(0, -1.9f)
        .Box(0.22f, 0.5f)
        .Trigger()
        .Gif("drift-rocket", 30)
        .With("WMoveBehavior", "Move Towards", {{"Object", "Finger"}, {"Speed", 4.4}, {"Inactive Zone", 0.1}})
        .With("WStayInFrameBehavior", "Stay In Frame", {{"Reaction", "Stop"}, {"Padding", 30.0}})
        .With("WParticleParameterizableBehavior", "Particles",
              {{"Offset", Vec3(0, -0.3f, 0)},
               {"Flow Direction", 262.0},
               {"Emission Arc Size", 4.5},
               {"Color", kGold},
               {"Ending Color", kPink},
               {"Size Of Particles", 8.0},
               {"Ending Size Of Particles", 1.0},
               {"Lifetime Of Particles", 9.0},
               {"Number Of Particles", 12.0},
               {"Speed Of Particles", 100.0},
               {"SortOrder", "Behind"}});

    // It flies a little ahead of the finger, which would hide it.
    game.When(OnSystem().Call("TouchHeld"))
        .Do({finger.Call("SetPosition", ParameterValue("Last Touch Coord")), finger.Call("MoveUp", 0.4)});
    // The marker goes on following touches after the end, so the chase itself has to be switched
    // off.
    game.When(game.Over()).Do(On("Rocket", "Move Towards").Call("SetActive", false));
}

/// After a hit the rocket is safe for a while, and shows it with a bubble. A rare collectible mends the shield.
Stopwatch AddShield(ArcadeKit& game) {
    // The bar's value is the shield's strength: hits subtract from it, repairs add to it and the
    // wreck rule reads it.
    const Phrase shield = On("Shield", "Score Bar");
    game.AddOverlay("Shield icon", {-1.48f, 2.42f}).Sprite("drift-shield", 20);
    game.AddOverlay("Shield", {-0.82f, 2.42f})
        .With("WScoreBarBehavior", "Score Bar",
              {{"Max Value", kShield}, {"Value", kShield}, {"Color", kSky}, {"BkgColor", Color::Hex(0x3B3570)}});

    const Phrase repairs = game.Number("Repairs");
    // "Repairs" counts the rare collectibles already paid for and trails "NbrOfRare". Should two
    // come at once, it goes from 0 to 1 to 2, and the bar gains one at each step.
    game.When(repairs.Call("SmallerThan", ParameterValue("NbrOfRare")))
        .Do({repairs.Call("Increase"), shield.Call("Add", 1)})
        .Do(game.Ring("Rocket", kSky));

    game.AddEffect("Explosion", kExplosion, 60);
    // It starts at 3 s, as if a hit were already past, so that the run does not open with the
    // rocket protected.
    const Stopwatch sinceHit = game.AddStopwatch("Since hit", kSafeSeconds);
    game.AddObject("Bubble").NoCollider().Hidden().Sprite("drift-bubble", 31);
    game.Always(Put("Bubble", "Rocket"));
    game.When(sinceHit.Under(kSafeSeconds)).And(game.Playing()).Do(On("Bubble").Call("SetHidden", false));
    game.When(sinceHit.Over(kSafeSeconds)).Or(game.Over()).Do(On("Bubble").Call("SetHidden", true));
    // From a full bar of 4, the fourth hit leaves 0 and ends the run.
    game.WhilePlaying()
        .And(shield.Call("LessThan", 1))
        .Do(On("Rocket").Call("SetHidden", true))
        .Do(game.End("WRECKED!", Outcome::Failed));
    return sinceHit;
}

// A clone leaves by striking the rocket or by passing the bottom. All hazards share one stopwatch,
// so a hit by one also holds off the others for 3 s; in that time they pass through the rocket and
// fly on.
void MakeHazard(ArcadeKit& game, std::string_view model, const Stopwatch& sinceHit) {
    const Phrase self = On(model);
    // The explosion takes its place from the clone, so it has to be spawned before the clone is
    // removed.
    game.WhilePlaying()
        .And(sinceHit.Over(kSafeSeconds))
        .And(self.Call("IsTouchingObject", ObjectNamed("Rocket")))
        .Do({sinceHit.Restart(), On("Shield", "Score Bar").Call("Subtract", 1), game.Flash(), game.Play("explosion")})
        .Do(Spawn("Explosion", model))
        .Do(self.Call("RemoveClone"));
    // This holds after the end of play too. Without it, hazards that miss would pile up below the
    // picture.
    game.When(self.Call("IsBelowCoordinate", -kOffScreen)).Do(self.Call("RemoveClone"));
}

void AddBelt(ArcadeKit& game, const Stopwatch& sinceHit) {
    // The rectangle has no height: x runs from -1.6 to 1.6 while y stays at 3.8.
    game.AddCoord("Entry")
        .Set("IsRandom", true)
        .Set("RandomGenerationAtEventUse", true)
        .Set("RandomRect", zelto::Rect{-1.6f, kOffScreen, 3.2f, 0});
    game.AddObject("Gate").NoCollider().With(
        "WRandomBehavior", "Kind",
        {{"Name", "Kind"}, {"Minimum Value", 1.0}, {"Maximum Value", 1.0f * std::size(kRocks)}});
    const Phrase moveGate = On("Gate").Call("SetPosition", ParameterValue("Entry")), kind = On("Gate", "Kind");

    // Each second cuts the gap by 1.6% and adds 0.028 to the pace. After 60 of them a rock is due
    // about every 0.29 s instead of 0.75 s, and the pace is 3.38 instead of 1.7.
    const Phrase gap = game.Number("Gap", 0.75f), pace = game.Number("Pace", 1.7f);
    game.When(game.EachSecond()).Do({gap.Call("Multiply", 0.984), pace.Call("Add", 0.028)});
    const Stopwatch sinceRock = game.AddStopwatch("Since rock");
    // The walker's position stands for the time passed, so it can be compared with "Gap" while
    // that parameter changes.
    const Phrase isDue = sinceRock.walker.Call("IsRightOfCoordinate", ParameterValue("Gap"));
    // Place and kind are drawn ahead of the spawning rules below, so that those act on the draw
    // for this rock.
    game.When(isDue).Do({moveGate, kind.Call("GenerateRandomNumber")});
    for (int number = 1; const Rock& rock : kRocks) {
        const Object model = game.AddModel(rock.model).Scale(rock.scale, rock.scale).Circle(0.4f).Sprite("drift-rock");
        if (rock.burns) {
            model.With("WTrailEffectBehavior", "Trail Effect",
                       {{"Color", Color::Hex(0xFF7A45)}, {"Length", 40.0}, {"Start Width", 40.0}});
        }
        game.WhilePlaying().And(isDue).And(kind.Call("EqualTo", number++)).Do(Spawn(rock.model, "Gate"));
        const Phrase self = On(rock.model);
        // The two downward moves add up: at first a comet falls at 1.7 + 1.2 = 2.9. The pace is a
        // shared parameter, so rocks already in flight speed up with it.
        game.ForClonesOf(rock.model)
            .Do({self.Call("MoveDownOverTime", ParameterValue("Pace")), self.Call("MoveDownOverTime", rock.drift.y)})
            .Do({self.Call("MoveRightOverTime", rock.drift.x), self.Call("RotateClockwiseOverTime", rock.spin)});
        MakeHazard(game, rock.model, sinceHit);
    }
    // The restart follows the rules for the kinds, because it ends the condition that they wait
    // for.
    game.When(isDue).Do(sinceRock.Restart());

    game.WhilePlaying().And(OnSystem().Call("RepeatAfterTime", 2.4)).Do(moveGate).Do(game.DealCollectible("Gate"));
    game.WhilePlaying()
        .And(OnSystem().Call("RanLongerThan", kSaucersFrom))
        .And(OnSystem().Call("RepeatAfterTime", 5.5))
        .Do({moveGate, Spawn("Saucer", "Gate"), game.Play("laser")});
}

void AddSaucer(ArcadeKit& game, const Stopwatch& sinceHit) {
    game.AddModel("Saucer")
        .Box(0.5f, 0.2f)
        .Sprite("drift-saucer")
        .With("WMoveBehavior", "Move Towards", {{"Object", "Rocket"}, {"Speed", 0.65}, {"Directions", "Left & Right"}});
    game.ForClonesOf("Saucer").Do(On("Saucer").Call("MoveDownOverTime", 1.9));
    MakeHazard(game, "Saucer", sinceHit);
}

}  // namespace

std::string StarDrift() {
    ArcadeKit game({.hint = "Hold and slide to fly.\nDodge the rocks, grab the stars!", .music = "musicspace"},
                   kSeconds);
    AddSpace(game);
    AddRocket(game);
    const Stopwatch sinceHit = AddShield(game);
    AddSaucer(game, sinceHit);
    AddBelt(game, sinceHit);
    // A full run of 60 seconds brings 900 points. The bestScore in SampleGames is worked out from
    // this and CanReach rejects a higher score, so the two must change together.
    game.When(game.EachSecond()).Do(game.AddPoints(15));
    game.DropCollectibles(1.9);
    game.CollectWith("Rocket");
    return game.Text();
}

}  // namespace sandbox::games
