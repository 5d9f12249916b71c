/*
 * Runs fades and transitions frame by frame and compares alpha, size, angle and place with the
 * values expected at that moment. TweenTest supplies the shared game and helpers, and FadeTest and
 * TransitionTest each hand it the name from which it derives the behavior's class. A Speed is a
 * time in seconds at 30 frames each, so a Speed of 1.0 is half over after 15 frames. The frame
 * counts rest on this, and a change of frame rate or of the default Speed shifts them all. The
 * last test puts both kinds on one screen for a snapshot.
 */
#include "engine/core/ComponentHelper.h"
#include "engine/core/WConstants.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/text/WorldLabel.h"
#include "platform/widgets/Graphic.h"
#include "support/Snapshot.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

SpriteRenderer& ImageOf(const WSceneObject& object) {
    return *Ref(object.GetNode().GetComponentInChildren<SpriteRenderer>());
}

/// The highest alpha of the pictures, widgets and texts on and below the node.
float MostOpaque(Node& node) {
    // A node with no picture, widget or text counts as 0, fully transparent.
    float alpha = 0;
    for (const auto* sprite : node.GetComponentsInChildren<SpriteRenderer>())
        alpha = std::max(alpha, sprite->GetColor().a);
    for (const auto* widget : node.GetComponentsInChildren<Graphic>()) alpha = std::max(alpha, widget->GetColor().a);
    for (const auto* label : node.GetComponentsInChildren<WorldLabel>())
        alpha = std::max(alpha, label->GetPaint().color.a);
    return alpha;
}

class TweenTest : public GameTest {
protected:
    // The name serves twice, as the name of the behavior on "Thing" and as the middle of its
    // class: "Fade" gives "WFadeBehavior".
    explicit TweenTest(std::string name) : name(std::move(name)) {
        AddImage("tile", 300, 300, Color::Hex(0x7B5CFF));
        game.AddObject("Gun").At(-2, 0);
        game.When(On("Gun").Call("TouchUp")).Do(On("Gun").Call("CloneObject", ObjectNamed("Thing")));
    }

    std::string ClassName() const { return "W" + name + "Behavior"; }
    void AddThing(const Properties& properties) {
        game.AddObject("Thing").At(1, 0.5f).Sprite("tile").With(ClassName(), name, properties);
    }
    WSceneObject& Clone() {
        Call("Gun", "Base", "CloneObject", Argument("Thing"));
        // Relies on AllNamed listing the newest clone last, behind the original and earlier
        // clones.
        return *AllNamed("Thing").back();
    }
    SpriteRenderer& Image() { return ImageOf(SceneObject("Thing")); }
    WBehavior& Tween() { return BehaviorOf("Thing", name); }

    /// In how many of the next frames each of the three conditions holds.
    std::vector<int> CountConditions(int frames) {
        // The counts are in the order started, transitioning, complete. The frame runs before the
        // conditions are read, so whatever held before the call isn't counted.
        std::vector<int> counts(3);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
            counts[0] += Holds("Thing", name, "TransitionStarted");
            counts[1] += Holds("Thing", name, "Transitioning");
            counts[2] += Holds("Thing", name, "TransitionComplete");
        }
        return counts;
    }

    std::string name;
};

class FadeTest : public TweenTest {
protected:
    FadeTest() : TweenTest("Fade") {}
    float Alpha() { return Image().GetColor().a; }
};

TEST_F(FadeTest, FadesInAtTheStartOfEveryRun) {
    AddThing({{"Speed", 1.0}});
    Load();
    RunFrame();
    for (int run = 0; run < 2; ++run) {
        Run();
        EXPECT_LT(Alpha(), 0.05f);
        EXPECT_THAT(CountConditions(14), ElementsAre(1, 14, 0));
        EXPECT_NEAR(Alpha(), 0.5f, 0.01f);
        // A fade that is under way ignores this call. The fade in goes on for its remaining 15 or
        // 16 frames, completes once and ends at 1, not at 0.
        Call("Thing", "Fade", "FadeOut");
        EXPECT_THAT(CountConditions(25), ElementsAre(0, ::testing::AnyOf(15, 16), 1));
        EXPECT_EQ(Alpha(), 1);

        Call("Thing", "Fade", "FadeOut");
        // Stopping drops the fade that has just begun: the picture is opaque again, and no
        // condition holds in the next 40 frames, longer than the fade would have taken.
        Stop();
        EXPECT_THAT(CountConditions(40), ElementsAre(0, 0, 0));
        EXPECT_EQ(Alpha(), 1);
    }
}

TEST_F(FadeTest, SwingsToAnOpacityAndKeepsTheHuesOfAText) {
    const Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1};
    game.AddObject("Text")
        .With("WLabelBehavior", "Label", {{"Color", top}, {"Color2", bottom}})
        .With("WFadeBehavior", "Fade",
              {{"Transition", "Fade To Opacity"}, {"Fade To", 50.0}, {"Swing", true}, {"Speed", 1.0}});
    AddThing({{"Speed", 0.0}});
    Load();
    RunFrame();
    Run();
    // With a Speed of 0 the fade is over as soon as the run starts.
    EXPECT_EQ(Alpha(), 1);
    // A reference, so the checks below see the paint as it changes.
    const TextPaint& paint = SceneObject("Text").GetNode().GetComponentInChildren<WorldLabel>()->GetPaint();
    RunFrames(14);
    // The swing has covered 0.766 of the way from 1 to 0.5, so alpha is 1 - 0.383 = 0.617. An even
    // fade would be about halfway by now, at 0.75.
    EXPECT_NEAR(paint.color.a, 1 - 0.766f / 2, 0.002f);
    RunFrames(20);
    // Both colours of the gradient keep their hue, and just their alpha is replaced.
    EXPECT_EQ(paint.color, top.WithAlpha(0.5f));
    EXPECT_EQ(paint.bottomColor, bottom.WithAlpha(0.5f));
}

TEST_F(FadeTest, EndsEvenIfItsImageIsDestroyed) {
    AddThing({});
    Play(3);
    // The fade loses its target after three frames and still has to report its end, or rules that
    // wait for "TransitionComplete" would hang.
    Image().Destroy();
    EXPECT_EQ(CountConditions(20).back(), 1);
}

TEST_F(FadeTest, ACloneThatWasPooledInMidFadeFadesAgain) {
    AddThing({{"Fade on start", false}});
    Play(1);
    for (int use = 0; use < 9; ++use) {
        WSceneObject& clone = Clone();
        clone.GetBehaviorByName("Fade")->InvokeMethod("FadeIn");
        RunFrames(7);
        EXPECT_NEAR(ImageOf(clone).GetColor().a, 0.5f, 0.1f) << use;
        // Removed at about half alpha, with the fade unfinished. A clone that is used again must
        // start over and not carry on from there.
        clone.Base().InvokeMethod("RemoveClone");
    }
}

TEST_F(FadeTest, TheOwnerOfAGroupStartsItsMembersFades) {
    game.AddObject("Thing").OwnsGroup("7").With("WFadeBehavior", "Fade", {{"Transition", "Fade Out"}});
    game.AddObject("Fading").Sprite("tile").InGroup("7");
    game.AddObject("Plain").Sprite("tile").InGroup("7");
    Load();
    // The member doesn't fade on start, and its own transition is left at the default, which fades
    // in. Its alpha of 0 below therefore comes from the owner's "Fade Out". "Plain" has no fade of
    // its own and stays opaque.
    ComponentHelper::AddComponent(SceneObject("Fading").GetNode(), ClassName())->SetProperty("Fade on start", false);
    Run();
    RunFrames(20);
    EXPECT_EQ(ImageOf(SceneObject("Fading")).GetColor().a, 0);
    EXPECT_EQ(ImageOf(SceneObject("Plain")).GetColor().a, 1);
}

class TransitionTest : public TweenTest {
protected:
    TransitionTest() : TweenTest("Transition") {}
    Node& Thing() { return SceneObject("Thing").GetNode(); }
    // Starts a fresh run with the given transition. The properties are set between Stop and Run so
    // that the start of the run already sees them, and the style is set each time so that none is
    // left over from the call before.
    void RunWith(const char* transition, const char* style = "None") {
        Stop();
        Tween().SetProperty("Transition", transition);
        Tween().SetProperty("Style", style);
        Run();
    }
};

TEST_F(TransitionTest, SlidesBetweenItsPlaceAndBeyondEachEdge) {
    AddThing({{"Speed", 1.0}});
    Play();
    // The top right corner of the view in metres. Its negative serves as the opposite corner,
    // which needs a camera centred on the origin. The place repeats the one in AddThing.
    const Vec2 edge = Environment().SceneCamera().VisibleRect().Max() / WConstants::kUnitsPerMetre, place(1, 0.5f);
    const std::pair<std::string, Vec2> sides[] = {{"left", {-edge.x - 1, place.y}},
                                                  {"right", {edge.x + 1, place.y}},
                                                  {"top", {place.x, edge.y + 1}},
                                                  {"bottom", {place.x, -edge.y - 1}}};
    for (const auto& [side, outside] : sides) {
        SCOPED_TRACE(side);
        RunWith(("In from " + side).c_str());
        // Hidden until the first step moves it outside, or it would flash at its final place.
        EXPECT_FALSE(Image().IsEnabled());
        EXPECT_THAT(CountConditions(15), ElementsAre(1, 15, 0));
        EXPECT_TRUE(Image().IsEnabled());
        EXPECT_THAT(Position("Thing"), Near((outside + place) / 2.0f, 0.2f));
        EXPECT_EQ(CountConditions(20).back(), 1);
        EXPECT_THAT(Position("Thing"), Near(place));

        RunWith(("Out to " + side).c_str());
        RunFrames(35);
        EXPECT_THAT(Position("Thing"), Near(outside, 0.01f));
        // After an "Out to" the picture is hidden as well as beyond the edge, and stopping the run
        // shows it again.
        EXPECT_FALSE(Image().IsEnabled());
    }
    Stop();
    EXPECT_TRUE(Image().IsEnabled());
}

TEST_F(TransitionTest, EachStyleHasItsCurveAndEndsExactly) {
    AddThing({{"Speed", 10.0}});
    Play();
    // The size after four tenths of the time.
    const std::tuple<const char*, float, float> styles[] = {{"None", 0.4f, 0.6f},
                                                            {"Bouncy", 0.91f, 0.773f},
                                                            {"Elastic", 0.769f, 0.967f},
                                                            {"Back", 0.188f, 0.812f},
                                                            {"Strong", 0.306f, 0.694f}};
    for (const auto& [style, growing, shrinking] : styles) {
        SCOPED_TRACE(style);
        RunWith("Spin in", style);
        RunFrames(120);
        EXPECT_NEAR(Thing().LocalScale().x, growing, 0.01f);
        // A spin covers the last half turn up to 360 degrees. With None at 0.4 the angle is 180 +
        // 72 = 252.
        EXPECT_NEAR(Thing().Angle(), 180 + 180 * growing, 2);
        // 120 + 185 = 305 frames, just past the 300 that ten seconds take. The size must then be
        // exactly 1, with no remainder of the curve.
        RunFrames(185);
        EXPECT_EQ(Thing().LocalScale(), Vec3(1));

        RunWith("Scale out", style);
        RunFrames(120);
        EXPECT_NEAR(Thing().LocalScale().x, shrinking, 0.01f);
    }
}

TEST_F(TransitionTest, ArrivesWhenStartedTwiceOrGivenNoTime) {
    AddThing({});
    // The transition already starts with the run, so this is a second start, and the call after
    // Play a third.
    game.AtStart().Do(On("Thing", "Transition").Call("RunTransition"));
    game.AddObject("Sudden").Sprite("tile").With(ClassName(), name, {{"Speed", 0.0}});
    // The group has no members, so there is no width to slide by, and the owner must still arrive.
    game.AddObject("Car").OwnsGroup("7").With(ClassName(), name);
    Play();
    Call("Thing", "Transition", "RunTransition");
    RunFrames(20);
    EXPECT_THAT(Position("Thing"), Near({1, 0.5f}));
    EXPECT_THAT(Position("Sudden"), Near({0, 0}));
    EXPECT_THAT(Position("Car"), Near({0, 0}));
}

TEST_F(TransitionTest, AGroupComesInFromBeyondTheEdgeByItsWholeWidth) {
    game.AddObject("Car").OwnsGroup("7").With(ClassName(), name, {{"Transition", "In from left"}, {"Speed", 1.0}});
    game.AddObject("Front").At(1, 0).Sprite("tile").InGroup("7");
    game.AddObject("Back").At(-1, 0).Sprite("tile").InGroup("7");
    Play();
    const float edge = Environment().SceneCamera().VisibleRect().Max().x / WConstants::kUnitsPerMetre;
    RunFrames(15);
    // A tile is one metre wide, so the two at 1 and -1 span 3 metres. The group starts at -edge -
    // 3 and is halfway to 0 after 15 frames.
    EXPECT_NEAR(Position("Car").x, (-edge - 3) / 2, 0.2f);
    RunFrames(20);
    EXPECT_THAT(Position("Car"), Near({0, 0}));
    EXPECT_THAT(Vec2(SceneObject("Front").GetNode().Position()) / WConstants::kUnitsPerMetre, Near({1, 0}));
}

TEST_F(TransitionTest, APooledCloneComesInAtEveryUse) {
    AddThing({{"Transition", "Scale in"}});
    Play(2);
    for (int use = 0; use < 16; ++use) {
        SCOPED_TRACE(use);
        WSceneObject& clone = Clone();
        EXPECT_FALSE(ImageOf(clone).IsEnabled());
        RunFrames(7);
        EXPECT_TRUE(ImageOf(clone).IsEnabled());
        EXPECT_NEAR(clone.GetNode().LocalScale().x, 0.5f, 0.1f);
        // Removed at half size, so the next use must hide the picture and begin from nothing
        // again.
        clone.Base().InvokeMethod("RemoveClone");
    }
}

TEST_F(GameTest, FadesAndTransitionsShareAScreen) {
    AddImage("tile", 240, 240, Color::Hex(0x7B5CFF));
    // A tenth of a second is three frames, so these fades are long over at the ninth, while the
    // transitions below, at the default Speed, are still midway.
    const Properties half{{"Transition", "Fade To Opacity"}, {"Fade To", 30.0}, {"Speed", 0.1}};
    float x = -2.5f;
    for (const std::string kind : {"Label", "Button", "ScoreBar", "Slider", "TextInput"}) {
        game.AddObject(kind).At(x, 1.3f).With("W" + kind + "Behavior", kind);
        game.AddObject("Faded" + kind)
            .At(x, 0.6f)
            .With("W" + kind + "Behavior", kind)
            .With("WFadeBehavior", "Fade", half);
        x += 1.25f;
    }
    x = -2.5f;
    for (const char* transition : {"Scale in", "Spin in", "Out to bottom", "In from right"}) {
        game.AddObject(transition)
            .At(x, -0.7f)
            .Sprite("tile")
            .With("WTransitionBehavior", "Transition", {{"Transition", transition}});
        x += 1.25f;
    }
    Play(9);
    Snapshot("FadesAndTransitions");

    for (const std::string kind : {"Label", "Button", "ScoreBar", "Slider", "TextInput"}) {
        // The twin without a fade shows that the 0.3 comes from the fade and not from the widget's
        // own colours.
        EXPECT_EQ(MostOpaque(SceneObject(kind).GetNode()), 1) << kind;
        EXPECT_NEAR(MostOpaque(SceneObject("Faded" + kind).GetNode()), 0.3f, 0.01f) << kind;
    }
    const auto midway = [](float share) { return 0.1f < share && share < 0.9f; };
    EXPECT_PRED1(midway, SceneObject("Scale in").GetNode().LocalScale().x);
    EXPECT_PRED1(midway, SceneObject("Spin in").GetNode().LocalScale().x);
    EXPECT_PRED1(midway, SceneObject("Spin in").GetNode().Angle() / 360);
    EXPECT_LT(Position("Out to bottom").y, -0.7f - 0.5f);
    // The fourth object stands at -2.5 + 3 * 1.25 = 1.25, and it must still be well to the right
    // of that.
    EXPECT_GT(Position("In from right").x, 1.25f + 0.5f);
    for (const char* transition : {"Scale in", "Spin in", "Out to bottom", "In from right"})
        EXPECT_TRUE(ImageOf(SceneObject(transition)).IsEnabled()) << transition;
}

}  // namespace
}  // namespace zelto
