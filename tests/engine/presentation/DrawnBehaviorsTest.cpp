/*
 * Puts every listed class that draws something through the same checks for sorting, cloning and
 * odd values, then shows many of them together in one snapshot. The fixture gives the class under
 * test to an object called "Thing" and finds its picture through the Drawable below that object's
 * node, so the checks need to know nothing else about the class. To cover another class, add its
 * class name and behaviour name to the list of parameters.
 */
#include "platform/graphics/Drawable.h"
#include "support/Snapshot.h"
#include "support/content/GifEncoder.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

struct DrawnClass {
    const char* className;
    const char* name;
};

// GoogleTest finds this function by its name and the type of its argument. Without it a failure
// would show the bytes of two pointers instead of the class.
void PrintTo(const DrawnClass& drawn, std::ostream* out) {
    *out << drawn.className;
}

/// What holds for every behaviour that gives an object its looks.
class DrawnBehaviorTest : public GameTest, public ::testing::WithParamInterface<DrawnClass> {
protected:
    // Members are initialised before the body of a constructor runs, so `thing` exists here
    // although it is declared at the end of the class. It can use `game` in turn because that
    // belongs to the base class.
    DrawnBehaviorTest() { thing.With(GetParam().className, GetParam().name); }

    static Drawable& Looks(const WSceneObject& object) {
        return *Ref(object.GetNode().GetComponentInChildren<Drawable>());
    }
    // The depth is passed as text, so it can also be something that is not a whole number.
    int OrderAfter(const char* depth) {
        Call("Thing", GetParam().name, "SetDepthIndex", depth);
        return Looks(SceneObject("Thing")).SortingOrder();
    }

    Object thing = game.AddObject("Thing");
};

TEST_P(DrawnBehaviorTest, SortsByDepthAndLayer) {
    Play(1);
    EXPECT_EQ(Looks(SceneObject("Thing")).GetSortingLayer(), SortingLayer::Foreground);
    // Depths are held between 0 and 100, and "4.5", which is not a whole number, counts as 0.
    EXPECT_EQ(OrderAfter("150"), 100);
    EXPECT_EQ(OrderAfter("-5"), 0);
    EXPECT_EQ(OrderAfter("4.5"), 0);
    EXPECT_EQ(OrderAfter("30"), 30);
    BehaviorOf("Thing").SetProperty("Layer", "Background");
    // The background lies 1000 below the foreground: a depth of 30 gives 30 - 1000 = -970.
    EXPECT_EQ(Looks(SceneObject("Thing")).SortingOrder(), -970);
}

TEST_P(DrawnBehaviorTest, IsClonedInFrontInEveryRun) {
    game.AtStart().Do(On("Thing").Call("CloneObject", ObjectNamed("Thing")));
    Load();
    // The second run shows that the first left no clone behind, for there must again be exactly
    // two objects. The check on the size also guards the indexing below it.
    for (int run = 0; run < 2; ++run) {
        Run();
        RunFrames(3);
        const auto things = AllNamed("Thing");
        ASSERT_EQ(things.size(), 2);
        EXPECT_GT(Looks(*things[1]).SortingOrder(), Looks(*things[0]).SortingOrder());
        // A different number of children would mean that the clone had its looks built twice or
        // not at all.
        EXPECT_EQ(things[1]->GetNode().ChildCount(), things[0]->GetNode().ChildCount());
        EXPECT_THAT(Vec2(things[1]->Base().GetVector3("Collider Size")),
                    Near(things[0]->Base().GetVector3("Collider Size"), 0.05f));
        Stop();
    }
}

TEST_P(DrawnBehaviorTest, SurvivesAnyValueInAnyProperty) {
    // There is nothing to compare in this test: it passes if no value makes the game crash or fail
    // an assertion. The values include wrong types, and numbers close enough to the limit of a
    // float that doubling them overflows.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Play(1);
    WBehavior& behavior = BehaviorOf("Thing", GetParam().name);
    for (const WValue& value :
         {WValue(), WValue(NAN), WValue(kInfinity), WValue(-3e38f), WValue(1e6f), WValue(3e38f), WValue(0), WValue("|"),
          WValue(true), WValue(Vec3(NAN)), WValue(Color{NAN, 9, -1, NAN})}) {
        for (const WProperty& property : behavior.Class().properties) {
            // Properties whose names end in "UUID" are left out, so the object keeps its picture
            // while the rest is tried.
            if (!property.propertyName.ends_with("UUID")) behavior.SetProperty(property.propertyName, value);
        }
        // A frame passes after each value, so that it reaches the drawing and not just the setter.
        RunFrame();
    }
    Stop();
}

// The slider is called "Thing" because its behaviour goes by the name of its object in these
// tests.
INSTANTIATE_TEST_SUITE_P(All, DrawnBehaviorTest,
                         ::testing::ValuesIn<DrawnClass>({{"WSpriteBehavior", "Sprite"},
                                                          {"WGifBehavior", "Gif"},
                                                          {"WLabelBehavior", "Label"},
                                                          {"WScoreLabelBehavior", "Score Label"},
                                                          {"WTimerLabelBehavior", "Timer Label"},
                                                          {"WScoreBarBehavior", "Score Bar"},
                                                          {"WButtonBehavior", "Button"},
                                                          {"WSliderBehavior", "Thing"},
                                                          {"WTextInputBehavior", "Text Input"}}));

TEST_F(GameTest, DrawnBehaviorsShareAScreen) {
    const Color gold = Color::Hex(0xFFC531), pink = Color::Hex(0xFF5C8A), mint = Color::Hex(0x2FE0A2);
    game.Portrait();
    AddImage("panel", 1080, 660, Color::Hex(0x14112B));
    AddImage("tile", 90, 90, mint);
    // Four pixels of two colours, given as indices into the palette; equal ones lie on the
    // diagonals.
    AddAsset("flag", EncodeGif({2, 2, {0x7B5CFF, 0xFFC531}, {{{0, 0, 2, 2}, {0, 1, 1, 0}}}}));

    game.AddObject("Default").At(-1, 2.8f).With("WLabelBehavior", "Label");
    game.AddObject("Title")
        .At(0.7f, 2.7f)
        .With("WLabelBehavior", "Label",
              {{"Text", "Two lines of <i>rich</i> text"},
               {"Font Size", 24},
               {"Max Width", 170.0},
               {"Color", gold},
               {"Color2", pink}});
    game.AddObject("Score").At(-1, 2).With("WScoreLabelBehavior", "Score Label",
                                           {{"Value", "1250"}, {"Font Size", 36}});
    game.AddObject("Timer").At(0.8f, 2).With("WTimerLabelBehavior", "Timer Label", {{"Font Size", 30}});
    game.AddObject("Bar").At(-1, 1.4f).With("WScoreBarBehavior", "Score Bar");
    game.AddObject("Tilted")
        .At(0.8f, 1.4f)
        .Rotation(10)
        .Scale(1.5f, 1.5f)
        .With("WScoreBarBehavior", "Score Bar", {{"Value", "8"}, {"Color", pink}});
    game.AddObject("Button").At(-1, 0.7f).With("WButtonBehavior", "Button", {{"Button Color", mint}});
    game.AddObject("Slider")
        .At(0.8f, 0.7f)
        .Scale(1.5f, 1.5f)
        .With("WSliderBehavior", "Slider", {{"CurrentValue", 7}, {"Slider Color", gold}});
    game.AddObject("Input").At(-1, 0).With("WTextInputBehavior", "Text Input");
    game.AddObject("Missing").At(0.4f, -0.2f).Scale(0.5f, 0.5f).With("WSpriteBehavior", "Sprite", {{"SpriteUUID", ""}});
    game.AddObject("Flag").At(1.3f, -0.2f).Scale(60, 60).Gif("flag");
    game.AddObject("Counted").At(-1, -0.8f).Sprite("tile").With(
        "WCounterBehavior", "Lives", {{"Name", "Lives"}, {"Value", "3"}, {"Display Value", true}, {"Font Size", 1.5}});
    game.AddObject("Panel").At(0, -2.2f).Sprite("panel");
    // Two trails that differ in their glow alone, one below the other, for comparison in the
    // picture.
    for (const bool glows : {false, true}) {
        const std::string name = glows ? "Glowing" : "Plain";
        game.AddObject(name)
            .At(-1.5f, glows ? -2.7f : -1.8f)
            .Sprite("tile", 5)
            .With("WTrailEffectBehavior", "Trail Effect", {{"Glow", glows}, {"Color", pink}, {"Start Width", 40.0}});
        // A trail is drawn from movement, so an object at rest would show none.
        game.Always(On(name).Call("MoveRight", 0.14));
    }
    // The number of frames is part of the picture: it sets how far the two tiles have moved when
    // the snapshot is taken.
    Play(20);
    Snapshot("DrawnBehaviors");
    EXPECT_TRUE(Logged(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace zelto
