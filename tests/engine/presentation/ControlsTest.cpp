/*
 * Works the bar, button, slider and text box as a player would, by touching points of the screen,
 * and reads the outcome from widgets, behaviours and rules. Several tests follow one pattern: a
 * touch before the run does nothing, the same touch during the run works, and Stop brings back the
 * value that was set up. Touch points are derived from places in the scene, so offsets such as
 * 0.39 depend on the size of the controls and must change with it.
 */
#include "content/library/AudioManager.h"
#include "engine/presentation/controls/ProgressBar.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

class ControlsTest : public GameTest {
protected:
    template <class T>
    T& Part(std::string_view object) const {
        return *Ref(SceneObject(object).GetNode().GetComponentInChildren<T>());
    }
    /// The share of the bar that its fill covers.
    float Filled() const {
        // The fill is as wide as the bar and slides left to uncover it: shifted by half the width,
        // x / width is -0.5 and the share is 0.5.
        const auto& bar = Part<ProgressBar>("Bar");
        return 1 + bar.Fill->GetNode().LocalPosition().x / bar.Background->GetRect().Width();
    }
    float ButtonScale() const { return SceneObject("Button").GetNode().LocalScale().x; }
    // The slider's behaviour bears the name of its object, hence "Power" twice.
    float SliderNumber() const { return BehaviorOf("Power", "Power").GetFloat("CurrentValue"); }
    static bool IsSounding() { return ZeltoBuilder::AudioManager::I().GetComponent<AudioSource>()->IsPlaying(); }
};

TEST_F(ControlsTest, ABarHoldsItsValueBetweenItsBounds) {
    // A minimum of "2|" is read as 2; the bar below never goes under a fill of 0.2.
    game.AddObject("Bar").With("WScoreBarBehavior", "Score Bar", {{"Min Value", "2|"}, {"Opacity", 50.0}});
    game.ScoreFrom("Bar");
    game.When(On("Bar", "Score Bar").Call("EqualTo", "10")).Do(SendScore());
    Play(1);
    EXPECT_FLOAT_EQ(Filled(), 0.5f);
    // The transparency of the group and that of the fill multiply, so an opacity of 50 per cent
    // gives 0.25 here.
    EXPECT_FLOAT_EQ(Part<CanvasGroup>("Bar").Alpha() * Part<ProgressBar>("Bar").Fill->GetColor().a, 0.25f);

    // The steps build on each other, with a fill of 0.1 per unit. From 5, subtracting 20 stops at
    // the minimum of 2, and adding 1.5 gives 3.5. Adding infinity changes nothing, a value that is
    // not a number becomes the minimum, and 15 is cut to 10.
    const std::tuple<const char*, const char*, float> steps[] = {
        {"Subtract", "20", 0.2f},  {"Add", "1.5", 0.35f}, {"Add", "inf", 0.35f},
        {"SetValue", "nan", 0.2f}, {"SetValue", "15", 1},
    };
    for (const auto& [action, argument, filled] : steps) {
        Call("Bar", "Score Bar", action, argument);
        RunFrame();
        EXPECT_NEAR(Filled(), filled, 1e-5) << action << " " << argument;
    }
    // The rule for 10 has fired once, at the last step, and not again in the frames that the value
    // stayed there.
    EXPECT_THAT(Scores(), ::testing::ElementsAre(10));
    Stop();
    EXPECT_FLOAT_EQ(Filled(), 0.5f);
}

TEST_F(ControlsTest, ABarWithOddBoundsSettles) {
    game.AddObject("Bar").With("WScoreBarBehavior", "Score Bar", {{"Max Value", "0"}});
    Load();
    // With a maximum of zero the share must still be a number: NaN would not compare equal to 0.
    EXPECT_EQ(Filled(), 0);
    BehaviorOf("Bar", "Score Bar").SetProperty("Min Value", "10");
    // Where the bounds contradict each other the minimum wins, so the value is 10 although the
    // maximum is 0.
    EXPECT_EQ(Property("Bar", "Score Bar", "Value"), WValue(10.0f));
}

TEST_F(ControlsTest, AButtonDipsSoundsAndIsTouchedWithinItsRectangle) {
    game.AddNumber("Taps");
    game.AddObject("Button").Scale(2, 2).With("WButtonBehavior", "Button", {{"Touch Sound", "click"}});
    game.When(On("Button").Call("TouchDown")).Do(OnParameter("Taps").Call("Increase"));
    Load();
    Tap(ScreenPoint({0, 0}));
    EXPECT_FALSE(IsSounding());

    Run();
    RunFrame();
    // At a scale of 2 the button reaches less than 0.3 up but at least 0.9 sideways, so this tap
    // misses and the next press hits.
    Tap(ScreenPoint({0, 0.3f}));
    EXPECT_EQ(Parameter("Taps"), 0);
    Press(ScreenPoint({0.9f, 0.2f}));
    EXPECT_TRUE(IsSounding());
    RunFrames(10);
    EXPECT_EQ(Parameter("Taps"), 1);
    // A held button rests at nine tenths of its own scale, 1.8 of 2, and not at a fixed 0.9.
    EXPECT_FLOAT_EQ(ButtonScale(), 1.8f);
    Release();
    RunFrames(4);
    EXPECT_FLOAT_EQ(ButtonScale(), 2);

    Press(ScreenPoint({0, 0}));
    // Stopping in the middle of a dip must not leave the button small, though it is never
    // released.
    Stop();
    RunFrames(5);
    EXPECT_FLOAT_EQ(ButtonScale(), 2);
}

TEST_F(ControlsTest, AButtonDeactivatedWhileItDipsDipsAgain) {
    game.AddObject("Button").With("WButtonBehavior", "Button");
    Play(1);
    Press(ScreenPoint({0, 0}));
    SceneObject("Button").SetActive(false);
    // The finger is lifted while the button is inactive, so the button has to forget the old press
    // by itself. Otherwise the next press would not shrink it, or would shrink it from the wrong
    // scale.
    Release();
    SceneObject("Button").SetActive(true);
    Press(ScreenPoint({0, 0}));
    RunFrames(5);
    EXPECT_FLOAT_EQ(ButtonScale(), 0.9f);
}

TEST_F(ControlsTest, ASliderIsDraggedOnlyDuringARunAndServesAsAnArgument) {
    game.AddObject("Power").With("WSliderBehavior", "Power", {{"Touch Sound", "click"}});
    game.AddObject("Copy").At(0, 1).With("WScoreLabelBehavior", "Score Label");
    game.When(On("Power", "Power").Call("SliderTouched"))
        .Do(On("Copy", "Score Label").Call("Add", SliderValue("Power")));
    // Starts at the left end of the track and lets go at its centre, which is 5 on a scale from 0
    // to 10.
    const auto dragToMiddle = [&] {
        Press(ScreenPoint({-0.39f, 0}));
        DragTo(ScreenPoint({0, 0}));
        Release();
    };
    Load();
    dragToMiddle();
    EXPECT_EQ(SliderNumber(), 0);
    EXPECT_FALSE(IsSounding());

    Run();
    RunFrame();
    dragToMiddle();
    EXPECT_TRUE(IsSounding());
    RunFrames(3);
    EXPECT_NEAR(SliderNumber(), 5, 0.05);
    // The label adds up what it is given, so a rule that fired twice at the centre would show 10.
    EXPECT_NEAR(BehaviorOf("Copy", "Score Label").GetFloat("Value"), 5, 0.05);
}

TEST_F(ControlsTest, ASliderKeepsItsValueInRangeAndGetsItBackAfterARun) {
    game.AddObject("Power").With("WSliderBehavior", "Power", {{"CurrentValue", 3}});
    Play();
    EXPECT_TRUE(Holds("Power", "Power", "SliderTouched"));
    // The first question is answered with yes although nobody touched the slider, and asking uses
    // that answer up.
    EXPECT_FALSE(Holds("Power", "Power", "SliderTouched"));
    // The order matters. Raising the minimum to 5 lifts the value from 3, 20 and 30 are cut to the
    // maximum of 10, and raising that maximum leaves the value alone until it is set anew.
    const std::tuple<const char*, float, float> steps[] = {
        {"SetMinValue", 5, 5},    {"SetCurrentValue", 20, 10}, {"SetCurrentValue", 30, 10},
        {"SetMaxValue", 100, 10}, {"SetCurrentValue", 50, 50},
    };
    for (const auto& [action, argument, value] : steps) {
        Call("Power", "Power", action, argument);
        EXPECT_EQ(SliderNumber(), value) << action << " " << argument;
    }
    Stop();
    EXPECT_EQ(SliderNumber(), 3);
    SceneObject("Power").RemoveBehavior("Power");
    // A removed slider must also leave the environment's list of sliders.
    EXPECT_TRUE(Environment().SliderObjects.Live().empty());
}

TEST_F(ControlsTest, ControlsOnTheInterfaceLayerAreTouchedWhereTheyShow) {
    game.AddObject("Power").At(1, 1).Layer("User Interface").With("WSliderBehavior", "Power");
    game.AddObject("Button").At(-1, 1).Layer("User Interface").With("WButtonBehavior", "Button");
    game.AddObject("Far").At(20, 5);
    // Moves the game's camera far away, while the interface layer keeps its place on the screen.
    // That is why the points below come from the camera of the interface.
    game.AtStart().Do(On("Far").Call("SetCamPosition"));
    Play(5);
    const auto pointOf = [&](std::string_view object) -> Vec2 {
        return Environment().UICamera().WorldToScreenPoint(SceneObject(object).GetNode().Position());
    };
    Tap(pointOf("Power"));
    EXPECT_NEAR(SliderNumber(), 5, 0.05);
    Press(pointOf("Button"));
    EXPECT_TRUE(Holds("Button", "Base", "TouchHeld"));
}

TEST_F(ControlsTest, ATextBoxTakesTypingOnlyDuringARun) {
    game.AddObject("Box").With("WTextInputBehavior", "Text Input", {{"Value", "H"}});
    const auto type = [&](const char* text) {
        Tap(ScreenPoint({0.4f, 0}));
        Input::I().FeedText(text);
        RunFrame();
    };
    Load();
    type("o");
    Run();
    type("i");
    EXPECT_TRUE(Holds("Box", "Text Input", "TextSameAs", "Hi"));
    // The comparison heeds upper and lower case. The "o" typed before the run has left no trace
    // either.
    EXPECT_TRUE(Holds("Box", "Text Input", "TextDifferentThan", "hi"));

    // Bars are dropped from appended text, however many there are, so only the exclamation mark
    // arrives.
    Call("Box", "Text Input", "AppendText", "!" + std::string(100'000, '|'));
    EXPECT_EQ(Part<InputField>("Box").Text(), "Hi!");
    EXPECT_TRUE(Holds("Box", "Text Input", "TextSameAs", "Hi!"));
    Stop();
    EXPECT_FALSE(Part<InputField>("Box").IsFocused());
    EXPECT_EQ(Part<InputField>("Box").Text(), "H");
}

TEST_F(ControlsTest, ControlsWorkOnAReusedCloneInEveryRun) {
    // Sets each clone beside its original without overlap, so that a touch reaches one of the two.
    constexpr Vec2 kAside{1.8f, 0};
    const char* const controls[] = {"Button", "Power", "Box"};
    game.AddObject("Button").With("WButtonBehavior", "Button");
    game.AddObject("Power").At(0, 2).With("WSliderBehavior", "Power");
    game.AddObject("Box").At(0, -2).With("WTextInputBehavior", "Text Input", {{"Value", "H"}});
    game.AddObject("Gun").At(5, 5);
    for (const char* name : controls)
        game.When(On("Gun").Call("TouchUp")).Do(On("Gun").Call("CloneObject", ObjectNamed(name)));
    Load();
    for (int run = 0; run < 2; ++run) {
        Run();
        // Every clone of the pool is taken and given back once, and the last one taken again.
        for (int use = 0; use < 8; ++use) {
            for (const char* name : controls) {
                // At the first use the last object of that name is the original itself, which must
                // not be removed.
                if (use > 0) AllNamed(name).back()->Base().InvokeMethod("RemoveClone");
                Call("Gun", "Base", "CloneObject", Argument(name));
                AllNamed(name).back()->Base().InvokeMethod("SetPosition", Vec3(Position(name) + kAside, 0));
            }
            RunFrame();
        }
        const WSceneObject& button = *AllNamed("Button").back();
        Press(ScreenPoint(kAside));
        RunFrames(4);
        EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 0.9f) << run;
        Release();
        RunFrames(4);
        EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1) << run;

        Press(ScreenPoint(kAside + Vec2(-0.39f, 2)));
        DragTo(ScreenPoint(kAside + Vec2(0, 2)));
        Release();
        EXPECT_NEAR(AllNamed("Power").back()->GetBehaviorByName("Power")->GetFloat("CurrentValue"), 5, 0.05) << run;
        // The original must not follow its clone: it stays at 0 here, and its text stays "H"
        // below.
        EXPECT_EQ(SliderNumber(), 0);

        Tap(ScreenPoint(kAside + Vec2(0.4f, -2)));
        Input::I().FeedText("i");
        RunFrame();
        EXPECT_EQ(AllNamed("Box").back()->GetBehaviorByName("Text Input")->GetText("Value"), "Hi") << run;
        EXPECT_EQ(BehaviorOf("Box", "Text Input").GetText("Value"), "H");
        Stop();
    }
}

}  // namespace
}  // namespace zelto
