/*
 * Runs particle effects of many kinds and checks when they emit, where and in what order they
 * draw, and that their emitters disappear when they should. The fixtures build on one another: the
 * base one adds objects and finds their effects, and others add pooled clones for every kind,
 * groups whose members share an effect, and rendered pictures. Settings are checked directly on
 * the emitter, while visible output is checked by counting live particles, often with a time limit
 * because an effect may need a moment to start. Ref handles tell whether an emitter or behavior
 * still exists, since they turn false once it is destroyed.
 */
#include "engine/core/ComponentHelper.h"
#include "engine/core/WConstants.h"
#include "engine/presentation/particles/WParticleBaseBehavior.h"
#include "engine/presentation/particles/WParticleParameterizableBehavior.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "support/Snapshot.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};

// Kinds are the middle part of a class name: "Fire" gives "WParticleFireBehavior".
std::string ClassOf(std::string_view kind) {
    return fmt::format("WParticle{}Behavior", kind);
}

// Reads the default name from the registered type, so tests need not repeat it. The kind must name
// a registered class, because the result is used unchecked.
std::string NameOf(std::string_view kind) {
    return ComponentHelper::GetComponentTypeByName(ClassOf(kind))->defaultName;
}

// Works through the base class, so the same tests serve every kind. Where an object has several
// effects, this yields one of them, and EffectsOn gives them all.
WParticleBaseBehavior& EffectOf(const WSceneObject& object) {
    return *Ref(object.GetComponent<WParticleBaseBehavior>());
}

/// The live particles on and below a node.
std::size_t ParticlesUnder(Node& node) {
    // An effect may be built from several emitters on nested nodes, so their counts are summed.
    std::size_t count = 0;
    for (auto* emitter : node.GetComponentsInChildren<ParticleSystem>()) count += emitter->Particles().size();
    return count;
}

// Counts from the emitter's node downwards, which leaves out other effects on the same object.
std::size_t ParticlesOf(const WSceneObject& object) {
    return ParticlesUnder(Ref(EffectOf(object).Emitter())->GetNode());
}

class EffectsTest : public GameTest {
protected:
    // The colour is repeated in ShownAround, which uses it to leave tiles out of its count. Change
    // both together.
    EffectsTest() { AddImage("tile", 45, 45, Color::Hex(0x7B5CFF)); }

    // The tile is drawn at order 5, the number from which the expected emitter orders, such as 4
    // for Behind, are derived. The description is returned so that a test can still place the
    // object.
    Object Add(std::string_view object, std::string_view kind, const Properties& properties = {}) {
        return game.AddObject(object).Sprite("tile", 5).With(ClassOf(kind), NameOf(kind), properties);
    }
    /// Makes a pool for the object, by a rule that never fires.
    void Pool(std::string_view model) {
        game.AddObject("Gun").At(2, 1);
        game.When(On("Gun").Call("TouchUp")).Do(On("Gun").Call("CloneObject", ObjectNamed(model)));
    }
    // Calls the Gun's action directly instead of through its rule. Pool must have been called
    // before loading, as it adds the Gun.
    WSceneObject& Clone(std::string_view model) {
        Call("Gun", "Base", "CloneObject", Argument(model));
        return *AllNamed(model).back();
    }

    WParticleBaseBehavior& Effect(std::string_view object = "Thing") { return EffectOf(SceneObject(object)); }
    ParticleSystem& Emitter(std::string_view object = "Thing") { return *Ref(Effect(object).Emitter()); }
    void Do(WName action, const WValue& argument = {}) { Effect().InvokeMethod(action, argument); }
    std::size_t Particles(std::string_view object = "Thing") { return ParticlesOf(SceneObject(object)); }
};

class EveryEffectTest : public EffectsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryEffectTest, PlaysInEveryRunAndOnEveryUseOfAPooledClone) {
    Add("Thing", GetParam(), {{"Active On Start", true}});
    Pool("Thing");
    Load();
    const auto emittersInScene = [] { return Scene::FindComponents<ParticleSystem>(Search::IncludeInactive).size(); };
    // Inactive emitters are included, so those waiting in a pool are counted too. This figure,
    // taken before any run, is what the scene must return to after each one.
    const std::size_t emittersOfOne = emittersInScene();
    for (int run = 0; run < 2; ++run) {
        Run();
        EXPECT_TRUE(RunUntil([&] { return Particles() > 0; }, 1));
        for (int use = 0; use < 9; ++use) {
            WSceneObject& clone = Clone("Thing");
            EXPECT_TRUE(RunUntil([&] { return ParticlesOf(clone) > 0; }, 1)) << use;
            // By default an effect draws just in front of its object's sprite, and a reused clone
            // must keep to that.
            EXPECT_EQ(EffectOf(clone).Emitter()->SortingOrder(),
                      clone.GetNode().GetComponentInChildren<SpriteRenderer>()->SortingOrder() + 1);
            clone.Base().InvokeMethod("RemoveClone");
            // Giving a clone back has to stop its emitter, or the effect would go on playing while
            // it waits in the pool.
            EXPECT_FALSE(EffectOf(clone).Emitter()->IsPlaying());
        }
        Stop();
        Effect().OnObjectDeselected();
        // Particles already in flight may fade out first, so the scene gets up to 20 seconds to
        // shed them and the emitters the run added.
        EXPECT_TRUE(RunUntil([&] { return Particles() == 0 && emittersInScene() == emittersOfOne; }, 20));
    }
    EXPECT_THAT(Logged(LogLevel::Warning), IsEmpty());
}

TEST_P(EveryEffectTest, IsSilentWhileInactiveAndGoesWithItsBehavior) {
    Add("Thing", GetParam(), {{"Active", false}, {"SortOrder", "Behind"}});
    Play(10);
    // Searches from the scene's root, because some effects put emitters outside their object's
    // node.
    EXPECT_EQ(ParticlesUnder(Scene::Root()), 0);
    for (auto* emitter : Scene::FindComponents<ParticleSystem>()) {
        EXPECT_EQ(emitter->GetSortingLayer(), SortingLayer::Foreground);
        // Behind means one below the tile's order of 5.
        EXPECT_EQ(emitter->SortingOrder(), 4);
    }
    // RunEffect plays the effect even though its Active property is false.
    Effect().RunEffect();
    EXPECT_TRUE(RunUntil([&] { return Particles() > 0; }, 0.5));

    SceneObject("Thing").RemoveBehavior(NameOf(GetParam()));
    // Emitters may outlive the removed behavior for a moment, but after 2.2 seconds none may
    // remain, not even an inactive one.
    RunFor(2.2);
    EXPECT_THAT(Scene::FindComponents<ParticleSystem>(Search::IncludeInactive), IsEmpty());
}

TEST_P(EveryEffectTest, SurvivesAnyValueInAnyProperty) {
    Add("Thing", GetParam());
    Play(1);
    // Passing means getting through without a failure, as there are no expectations here. The list
    // mixes empty, non-finite, huge, tiny and wrongly typed values, and frames run after each
    // round so that the emitters work with them.
    for (const WValue& value : {WValue(), WValue(NAN), WValue(INFINITY), WValue(-3e38f), WValue(3e38f), WValue(0),
                                WValue(false), WValue(1e-30f), WValue(true), WValue(Vec3(NAN)), WValue("|")}) {
        for (const WProperty& property : Effect().Class().properties) {
            // Effect takes a name, so it is given only those values that hold text.
            if (property.propertyName != "Effect" || value.IfText()) Effect().SetProperty(property.propertyName, value);
        }
        RunFrames(2);
    }
    Stop();
}

// Each kind also becomes the last part of its test's name, for which GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, EveryEffectTest,
                         ::testing::Values("Fire", "Fireworks", "RocketFire", "Smoke", "Steam", "StarTrail", "Rain",
                                           "Snow", "Bang", "Parameterizable", "EnvironmentGroup", "CombatGroup",
                                           "ExplosionsGroup", "ShiningGroup"),
                         [](const auto& kind) { return kind.param; });

TEST_F(EffectsTest, SingleEffectsTakeTheirDirectionWidthAndSize) {
    Add("Thing", "Fire", {{"Width", 10.0}, {"Offset", Vec3(1, 0, 0)}, {"Glow", true}}).At(0, 1);
    Add("Steam", "Steam", {{"Width", 10.0}, {"Color", kRed}});
    Add("Smoke", "Smoke", {{"Width", 10.0}, {"Size", 50.0}});
    Play(1);
    // A scene unit is 10 node units: the object at (0, 1) with an offset of (1, 0) puts the
    // emitter at (10, 10).
    EXPECT_THAT(Vec2(Emitter().GetNode().Position()), Near({10, 10}));
    EXPECT_EQ(Emitter().settings.blend, Blend::Additive);
    // The same width of 10 reaches each kind differently. Fire scales its node to 0.12 and Steam
    // to 0.6, while Smoke widens the emitting shape and leaves its node at 1.
    EXPECT_FLOAT_EQ(Emitter().GetNode().LocalScale().x, 0.12f);
    EXPECT_FLOAT_EQ(Emitter("Steam").GetNode().LocalScale().x, 0.6f);
    EXPECT_THAT(Emitter("Steam").settings.startColors, ElementsAre(kRed));
    EXPECT_FLOAT_EQ(Emitter("Smoke").settings.shape.scale.x, 0.5f);
    EXPECT_EQ(Emitter("Smoke").GetNode().LocalScale(), Vec3(1));

    // Particles stream along the emitter's own z axis, so turning that axis into the scene gives
    // the direction on screen.
    const auto flow = [&] { return Vec2(Emitter().GetNode().Rotation() * Vec3(0, 0, 1)); };
    EXPECT_THAT(flow(), Near({0, 1}));
    Do("SetFlowDirection", 180.0f);
    // Directions are in degrees, with 180 pointing left. The change lasts only for the run, and
    // Stop restores the upward flow.
    EXPECT_THAT(flow(), Near({-1, 0}));
    Stop();
    EXPECT_THAT(flow(), Near({0, 1}));
}

TEST_F(EffectsTest, RainStaysWhereItWasMade) {
    Add("Thing", "Rain").At(1, 0);
    game.Always(On("Thing").Call("MoveUp", 1.0));
    Play(3);
    // The object has moved up for three frames, but the emitter is still at the starting place.
    EXPECT_THAT(Vec2(Emitter().GetNode().Position()), Near({10, 0}));
    EXPECT_EQ(Emitter().settings.rate, 150);
}

TEST_F(EffectsTest, FireworksKeepTheirPaceHoweverOftenTheyAreSwitched) {
    Add("Thing", "Fireworks", {{"SortOrder", "Behind"}});
    Play();
    // The last pass has i = 19 and leaves the effect on. It is switched on ten times in all
    // without a frame between, and none of these may launch a burst of its own.
    for (int i = 0; i < 20; ++i) Do("SetEffectActive", i % 2 == 1);
    RunFor(1.9);
    auto bursts = Scene::Root().Children();
    // Bursts hang directly under the scene's root, not under the object, so they are picked out by
    // name.
    std::erase_if(bursts, [](Node* node) { return node->Name() != "Firework"; });
    ASSERT_THAT(bursts, SizeIs(::testing::AnyOf(3, 4)));
    // Although it is outside the object, a burst still takes its order from there: 5 - 1 = 4.
    EXPECT_EQ(bursts.back()->GetComponent<ParticleSystem>()->SortingOrder(), 4);
}

TEST_F(EffectsTest, AnImpactWaitsForItsRuleAndSwitchesByName) {
    Add("Thing", "Bang", {{"Effect", "Poof"}, {"Offset", Vec3(0, 1, 0)}});
    Play(2);
    // Unlike the other single effects, this one emits nothing at the start of a run and waits for
    // RunEffect.
    EXPECT_EQ(Particles(), 0);
    Do("RunEffect");
    RunFrames(2);
    EXPECT_GT(Particles(), 0);

    const Ref poof = &Emitter();
    Do("SetWhichParticle", "Zap");
    RunFrames(2);
    // Switching destroys the old emitter, and the new one plays at once, without another
    // RunEffect, at the same offset.
    EXPECT_FALSE(poof);
    EXPECT_GT(Particles(), 0);
    EXPECT_EQ(Emitter().GetNode().LocalPosition(), Vec3(0, 1, 0));

    const Ref zap = &Emitter();
    Do("SetWhichParticle", "");
    Do("RunEffect");
    RunFrames(2);
    EXPECT_TRUE(zap);
    EXPECT_GT(Particles(), 0);

    Do("SetWhichParticle", "Kapow");
    Do("RunEffect");
    // An unknown name leaves the effect with no emitter, and RunEffect must cope with that.
    // Choosing a known name afterwards brings an emitter back.
    EXPECT_EQ(Effect().Emitter(), nullptr);
    Do("SetWhichParticle", "Zap");
    EXPECT_NE(Effect().Emitter(), nullptr);
}

TEST_F(EffectsTest, TheAuthorsOwnEmitterTakesPercentagesAndColours) {
    Add("Thing", "Parameterizable",
        {{"Color", kRed},
         {"Ending Color", kGreen},
         {"Ending Size Of Particles", 40.0},
         {"Size Of Particles", 20.0},
         {"Emission Arc Size", 50.0},
         {"Affected By Gravity", true}});
    Play(1);
    const ParticleSettings& settings = Emitter().settings;
    EXPECT_FLOAT_EQ(settings.rate, 27);
    EXPECT_FLOAT_EQ(settings.startLifetime.max, 2.95f);
    EXPECT_FLOAT_EQ(settings.startSpeed.max, 6.6f);
    // Percentages become fractions, so sizes of 20 and 40 give 0.2 and 0.4. In the same way an arc
    // of 50 percent is 180 of 360 degrees.
    EXPECT_EQ(Vec2(settings.sizeAtBirth, settings.sizeAtDeath), Vec2(0.2f, 0.4f));
    EXPECT_EQ(settings.shape.arc, 180);
    EXPECT_EQ(settings.force.y, -9.81f);

    const auto colors = [&] { return std::vector{settings.colorAtBirth, settings.colorAtDeath}; };
    EXPECT_THAT(colors(), ElementsAre(kRed, kGreen));
    Do("SetColor", kYellow);
    // SetColor paints both ends of a particle's life, overriding the separate ending colour until
    // Stop restores the two.
    EXPECT_THAT(colors(), ElementsAre(kYellow, kYellow));
    Stop();
    EXPECT_THAT(colors(), ElementsAre(kRed, kGreen));
    // This setter belongs to the derived class, hence the cast, which throws if the object's
    // effect is of another kind.
    dynamic_cast<WParticleParameterizableBehavior&>(Effect()).SetEndingColorSameAsStartingColor(true);
    EXPECT_THAT(colors(), ElementsAre(kRed, kRed));
}

TEST_F(EffectsTest, AnEffectThatDoesNotLoopIsCutShortOnlyOutsideARun) {
    Add("Thing", "ShiningGroup", {{"Looping", false}, {"Duration", 3.0}});
    Play(60);
    // Sixty frames are 2 seconds, within the duration of 3. After another 1.2 seconds the effect
    // has passed it and ended by itself.
    EXPECT_TRUE(Emitter().IsEmitting());
    RunFor(1.2);
    EXPECT_FALSE(Emitter().IsEmitting());

    Stop();
    // Selecting the object outside a run plays a preview. It still emits after 0.8 seconds but has
    // ended by 1.2, well short of the duration.
    Effect().OnObjectSelected();
    RunFor(0.8);
    EXPECT_TRUE(Emitter().IsEmitting());
    RunFor(0.4);
    EXPECT_FALSE(Emitter().IsEmitting());
}

TEST_F(EffectsTest, EveryNamedEffectExistsAndShows) {
    for (const char* kind : {"EnvironmentGroup", "CombatGroup", "ExplosionsGroup", "ShiningGroup", "Bang"})
        Add(kind, kind);
    Play();
    for (const char* kind : {"EnvironmentGroup", "CombatGroup", "ExplosionsGroup", "ShiningGroup", "Bang"}) {
        // The names come from the property's own list of choices, so an effect added there is
        // tested without a change here.
        for (const Json& name : Effect(kind).GetProperty("Effect")->optionalParameters["listMembers"].Items()) {
            Effect(kind).InvokeMethod("SetWhichParticle", name.AsString());
            Effect(kind).RunEffect();
            EXPECT_TRUE(RunUntil([&] { return Particles(kind) > 0; }, 1)) << name.AsString();
        }
    }
}

TEST_F(EffectsTest, AGroupsSettingsReachTheEffectThatIsChosen) {
    Add("Thing", "EnvironmentGroup", {{"Intensity", 2.0}, {"Size", 10.0}});
    Add("Blast", "ExplosionsGroup", {{"Effect", "Flash Bomb"}});
    Add("Portal", "ShiningGroup", {{"Effect", "Gold Protal"}});
    Play(1);
    Do("SetWhichParticle", "Rain");
    EXPECT_EQ(Emitter().settings.speedModifier, 1);
    EXPECT_EQ(Emitter().GetNode().LocalScale(), Vec3(1));
    EXPECT_NEAR(Emitter().GetNode().Angle(), 90, 0.01);

    // A higher frequency shortens the cycle: 0.5 gives a duration of 3, and 2.9 gives 2.
    Effect("Blast").InvokeMethod("SetFrequency", 0.5f);
    EXPECT_EQ(Emitter("Blast").settings.duration, 3);
    Effect("Blast").InvokeMethod("SetFrequency", 2.9f);
    EXPECT_EQ(Emitter("Blast").settings.duration, 2);

    RunFrames(14);
    // Fifteen frames into the run, some active node of the portal must have turned to within 6
    // degrees of 80, which shows that its parts rotate.
    EXPECT_TRUE(Emitter("Portal").GetNode().FindIf([](Node& node) { return std::abs(node.LocalAngle() - 80) < 6; },
                                                   Search::ActiveOnly));
}

TEST_F(EffectsTest, AReusedCloneShowsItsOneShotAtOnce) {
    Add("Thing", "ExplosionsGroup", {{"Active", false}, {"Looping", false}, {"Effect", "Fire Explosion"}});
    Pool("Thing");
    Play(1);
    for (int use = 0; use < 9; ++use) {
        WSceneObject& clone = Clone("Thing");
        RunFrames(3);
        // The effect is inactive, so a reused clone must stay empty and show nothing left over
        // from its last use.
        EXPECT_EQ(ParticlesOf(clone), 0);
        EffectOf(clone).InvokeMethod("RunEffect");
        RunFrames(2);
        // Two frames are all it gets. An effect that does not loop has already played out on a
        // reused clone, so it must start again from the beginning.
        EXPECT_GT(ParticlesOf(clone), 0) << use;
        clone.Base().InvokeMethod("RemoveClone");
    }
}

class MembersEffectTest : public EffectsTest {
protected:
    // Left and Right are members of group 7, which Thing owns. Thing has the effect but no sprite
    // of its own.
    MembersEffectTest() {
        game.AddObject("Left").At(-1, 0).Sprite("tile", 3).InGroup("7");
        game.AddObject("Thing").OwnsGroup("7").With(ClassOf("Smoke"), NameOf("Smoke"));
        game.AddObject("Right").At(1, 0).Sprite("tile", 8).InGroup("7");
    }

    std::vector<WParticleBaseBehavior*> EffectsOn(std::string_view object) {
        return SceneObject(object).GetNode().GetComponents<WParticleBaseBehavior>();
    }
};

TEST_F(MembersEffectTest, MembersShowTheEffectInTheOwnersPlaceUntilItIsWithdrawn) {
    Load();
    // Left gets an effect of another class than the owner's, Right one of the same class. The two
    // cases are treated differently below.
    ComponentHelper::AddComponent(SceneObject("Left").GetNode(), ClassOf("Steam"));
    ComponentHelper::AddComponent(SceneObject("Right").GetNode(), ClassOf("Smoke"));
    Effect().SetProperty("Apply To Members", true);
    for (int run = 0; run < 2; ++run) {
        Stop();
        Run();
        RunFrames(10);
        // Left holds its own Steam and a copy of the owner's Smoke. Right already has a Smoke, so
        // it still has one effect. The second pass shows that copies do not pile up from run to
        // run.
        ASSERT_THAT(EffectsOn("Left"), SizeIs(2));
        ASSERT_THAT(EffectsOn("Right"), SizeIs(1));
        EXPECT_EQ(Particles(), 0);
    }
    // The copy was added after Left's own effect, so it is the last in the list.
    const Ref copy = EffectsOn("Left").back();
    // A copy is marked to be left out of saving, and it lacks the property that would let it pass
    // the effect on to members in turn.
    EXPECT_TRUE(copy->HasAttribute(BehaviorAttribute::Unserializable));
    EXPECT_FALSE(copy->HasProperty("Apply To Members"));
    EXPECT_TRUE(copy->Emitter()->IsEmitting());
    Do("SetEffectActive", false);
    EXPECT_FALSE(copy->Emitter()->IsEmitting());
    // Right's own Smoke follows the owner's switch, while Left's Steam, being of another class,
    // goes on emitting.
    EXPECT_FALSE(Emitter("Right").IsEmitting());
    EXPECT_TRUE(Emitter("Left").IsEmitting());

    Do("SetEffectActive", true);
    Effect().SetProperty("Apply To Members", false);
    RunFrames(10);
    // Withdrawing the effect destroys the copy but keeps the Smoke that Right had from the start,
    // and the owner shows the effect itself again.
    EXPECT_FALSE(copy);
    EXPECT_THAT(EffectsOn("Right"), SizeIs(1));
    EXPECT_GT(Particles(), 0);
}

TEST_F(MembersEffectTest, AClonedGroupHasEffectsOfItsOwn) {
    Pool("Thing");
    Load();
    Effect().SetProperty("Apply To Members", true);
    Run();
    // Left has no effect of its own in this test, so this is the copy made for the original group.
    const Ref original = &Effect("Left");
    for (int use = 0; use < 9; ++use) {
        WSceneObject& clone = Clone("Thing");
        RunFrames(6);
        EXPECT_GT(ParticlesOf(*AllNamed("Left").back()), 0) << use;
        EXPECT_EQ(ParticlesOf(clone), 0);
        clone.Base().InvokeMethod("RemoveClone");
    }
    Stop();
    RunFrame();
    // Removing the clones and stopping the run must not take the original group's copy with them.
    EXPECT_TRUE(original);
}

/// Pictures, on a night sky.
class EffectPicturesTest : public EffectsTest {
protected:
    EffectPicturesTest() {
        AddImage("sky", 1980, 1140, Color::Hex(0x1D1A3D));
        game.AddObject("Sky").Sprite("sky");
    }

    /// Each of the objects' effects has live particles, and something besides the sky and the tiles is drawn within
    /// `reach` pixels of each object.
    void ExpectEachShown(const std::vector<std::string>& objects, float reach = 60) {
        // The screen is drawn once for all the objects, so they are judged at the same moment.
        const TexturePtr screen = DrawScreen();
        for (const std::string& object : objects) {
            EXPECT_GT(Particles(object), 0) << object;
            // Node positions are in larger units than ScreenPoint takes, so they are scaled down
            // first. The object's present place is used, which matters for one that moves.
            const Vec2 place = ScreenPoint(Vec2(SceneObject(object).GetNode().Position()) / WConstants::kUnitsPerMetre);
            EXPECT_GT(ShownAround(*screen, place, reach), 0) << object;
        }
    }

private:
    /// How many pixels within `reach` of `place` are neither the sky nor a tile.
    static int ShownAround(const Texture& screen, Vec2 place, float reach) {
        const auto differs = [](Pixel pixel, Color color) {
            const Pixel other = Pixel::From(color);
            // Compares the channel that differs most. A difference of up to 24 still counts as the
            // same colour, so slight variations of sky or tile are not taken for particles.
            return std::max({std::abs(pixel.r - other.r), std::abs(pixel.g - other.g), std::abs(pixel.b - other.b)}) >
                   24;
        };
        int shown = 0;
        // The square around the place is clipped to the screen, so an object near an edge is
        // judged by the part that is visible.
        for (int y = std::max(0, int(place.y - reach)); y < std::min(screen.Height(), int(place.y + reach)); ++y) {
            for (int x = std::max(0, int(place.x - reach)); x < std::min(screen.Width(), int(place.x + reach)); ++x) {
                const Pixel pixel = screen.At(x, y);
                // These must stay the colours of the sky and tile images. If either image changed
                // alone, its pixels would count as particles and the check would pass with no
                // effect drawn.
                shown += differs(pixel, Color::Hex(0x1D1A3D)) && differs(pixel, Color::Hex(0x7B5CFF));
            }
        }
        return shown;
    }
};

TEST_F(EffectPicturesTest, SingleEffects) {
    float x = -2.7f;
    for (const char* kind : {"Fire", "RocketFire", "Smoke", "Steam", "Parameterizable"}) {
        Add(kind, kind).At(x, -1.4f);
        x += 1.0f;
    }
    Add("Fireworks", "Fireworks").At(1.8f, 0.6f);
    // Starts far to the left and moves 0.1 a frame. After 62 + 7 = 69 frames it is at about -0.1,
    // with its trail behind it.
    Add("Stars", "StarTrail").At(-7, 1.2f);
    Add("Bang", "Bang").At(2.4f, -1.1f);
    game.Always(On("Stars").Call("MoveRight", 0.1));
    Play(62);
    // The bang is set off late, so that it is still visible when the picture is taken 7 frames
    // later.
    Effect("Bang").RunEffect();
    RunFrames(7);
    Snapshot("SingleEffects");
    ExpectEachShown({"Fire", "RocketFire", "Smoke", "Steam", "Parameterizable", "Fireworks", "Stars", "Bang"});
}

TEST_F(EffectPicturesTest, RainAndSnow) {
    Add("Rain", "Rain").At(-3, 0);
    Add("Snow", "Snow").At(3, 0);
    Play(10);
    Snapshot("RainAndSnow");
    // The reach is 300 pixels instead of 60, as drops and flakes spread widely around their
    // object.
    ExpectEachShown({"Rain", "Snow"}, 300);
}

TEST_F(EffectPicturesTest, EffectGroups) {
    Add("Falls", "EnvironmentGroup", {{"Effect", "WaterFall"}}).At(-2.3f, 1);
    Add("Lava", "EnvironmentGroup", {{"Effect", "Lava"}}).At(-0.5f, -1.3f);
    Add("Portal", "ShiningGroup", {{"Effect", "Blue Portal"}}).At(-0.4f, 0.8f);
    // Hit and Blast are inactive at first and set off together after 45 frames, so the picture 5
    // frames later catches both while the lasting effects have had time to build up.
    Add("Hit", "CombatGroup", {{"Effect", "SwordHitYellowCritical"}, {"Active", false}}).At(1.8f, 0.9f);
    Add("Blast", "ExplosionsGroup", {{"Effect", "Fire Explosion"}, {"Active", false}}).At(2, -0.9f);
    Play(45);
    Effect("Hit").RunEffect();
    Effect("Blast").RunEffect();
    RunFrames(5);
    Snapshot("EffectGroups");
    ExpectEachShown({"Falls", "Lava", "Portal", "Hit", "Blast"});
}

}  // namespace
}  // namespace zelto
