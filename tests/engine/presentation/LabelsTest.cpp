/*
 * Checks what text, score and timer labels show from loading, through repeated runs, to stopping,
 * and on clones taken from a pool. A test first describes objects and rules through game, then
 * loads and runs them, since the scene is built from that description. It steps whole frames and
 * reads the label back through the fixture's accessors. Frames last a thirtieth of a second here,
 * so 45 of them bring a timer to 1.5 seconds. Scores handed over gather across the runs of one
 * test, which is how a value carried from run to run would show.
 */
#include "engine/presentation/labels/WTextBehavior.h"
#include "platform/scene/Time.h"
#include "platform/text/WorldLabel.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

class LabelsTest : public GameTest {
protected:
    // Looks the label up anew on each call, so a test can use it before, during and after a run
    // without holding a reference across Stop.
    WorldLabel& Text() const { return SceneObject("Text").GetComponent<WTextBehavior>()->TextLabel(); }
    Vec2 ColliderSize() const { return BehaviorOf("Text").GetVector3("Collider Size"); }
};

TEST_F(LabelsTest, ALabelShowsItsTextWithoutTheCaret) {
    game.AddObject("Text").With("WLabelBehavior", "Label", {{"Text", "||"}});
    Load();
    EXPECT_EQ(Text().Text(), "no text");
    Run();
    // Both bars stand at the end of the text, so nothing is left to show once the run has begun.
    EXPECT_EQ(Text().Text(), "");

    Call("Text", "Label", "SetText", "a|b");
    Call("Text", "Label", "AppendText", 2.5f);
    EXPECT_TRUE(Holds("Text", "Label", "TextEqualTo", "a|b2.5"));
    Call("Text", "Label", "AppendText", "|");
    EXPECT_EQ(Text().Text(), "a|b2.5");
    // Only the display drops the closing bar. The stored text is now "a|b2.5|", so the comparison
    // that held before the append fails.
    EXPECT_FALSE(Holds("Text", "Label", "TextEqualTo", "a|b2.5"));
    Stop();
    EXPECT_EQ(Text().Text(), "no text");
}

TEST_F(LabelsTest, ALabelWrapsAtItsMaxWidthAndItsColliderFollows) {
    game.AddObject("Text").With("WLabelBehavior", "Label", {{"Text", "Tap anywhere to start"}, {"Max Width", 300.0}});
    Play(1);
    const Vec2 oneLine = ColliderSize();
    EXPECT_FLOAT_EQ(oneLine.x, 3);

    Call("Text", "Label", "SetMaxWidth", 50.0f);
    RunFrame();
    // The collider is a hundredth of the label's width units, so 50 gives 0.5. The text now takes
    // two lines, which doubles the height.
    EXPECT_THAT(ColliderSize(), Near({0.5f, 2 * oneLine.y}, 0.01f));
    Call("Text", "Label", "SetText", "I");
    RunFrame();
    // Text narrower than the maximum width shrinks the collider to fit, and the height returns to
    // a single line.
    EXPECT_THAT(ColliderSize(), Near({0.15f, oneLine.y}));
}

TEST_F(LabelsTest, ALabelTakesItsAlphaFromOpacityAlone) {
    game.AddObject("Text").With(
        "WLabelBehavior", "Label",
        {{"Color", Color{1, 0, 0, 0}}, {"Color2", Color{0, 0, 1, 1}}, {"Opacity", 50.0}, {"Alignment", "left"}});
    Load();
    // The alphas of 0 and 1 given with the two colours are both ignored. An opacity of 50 percent
    // puts 0.5 in each.
    EXPECT_EQ(Text().GetPaint().color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Text().GetPaint().bottomColor, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(Text().Style().align, TextAlign::Right);
}

TEST_F(LabelsTest, AScoreLabelCountsEachRunAfreshAndIsHandedOver) {
    game.AddObject("Text").With("WScoreLabelBehavior", "Score Label", {{"Value", "7|"}});
    game.ScoreFrom("Text");
    // Starting from 7, the frames give 9.5 and then 12, so the condition first holds on the second
    // frame and 12 is sent.
    game.Always(On("Text", "Score Label").Call("Add", 2.5));
    game.When(On("Text", "Score Label").Call("GreaterThan", "10")).Do(SendScore());
    Load();
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Text().Text(), "7");
        Run();
        RunFrames(2);
        EXPECT_EQ(Text().Text(), "12");
        Stop();
    }
    // Equal scores show that the second run began at 7 again instead of going on from 12.
    EXPECT_THAT(Scores(), ::testing::ElementsAre(12, 12));
}

TEST_F(LabelsTest, AScoreWhoseSourceIsGoneIsNotHandedOver) {
    game.AddObject("Text").With("WScoreLabelBehavior", "Score Label", {{"Value", "7"}});
    game.ScoreFrom("Text");
    game.Always(SendScore());
    Play(1);
    Stop();
    SceneObject("Text").RemoveBehavior("Score Label");
    RunFrame();
    Run();
    RunFrames(2);
    // The single 7 comes from the first run. With the source removed, the second run's rule adds
    // no score and logs no warning.
    EXPECT_THAT(Scores(), ::testing::ElementsAre(7));
    EXPECT_TRUE(Logged(LogLevel::Warning).empty());
}

TEST_F(LabelsTest, AScoreIsAlwaysAFiniteNumber) {
    game.AddObject("Text").With("WScoreLabelBehavior", "Score Label", {{"Value", "nan"}});
    Play();
    EXPECT_EQ(Text().Text(), "nan");
    // The label still displays "nan" but counts as 0, and none of these arguments moves it from
    // there. A bar is accepted in the Value property, as "7|" above, yet "3|" is no number as an
    // argument.
    for (const char* argument : {"inf", "nan", "many", "3|"}) {
        Call("Text", "Score Label", "Add", argument);
        Call("Text", "Score Label", "SetValue", argument);
        EXPECT_FALSE(Holds("Text", "Score Label", "NotEqualTo", argument));
        EXPECT_TRUE(Holds("Text", "Score Label", "EqualTo", "0"));
    }

    const float narrow = ColliderSize().x;
    Call("Text", "Score Label", "Subtract", "3e38");
    // A second subtraction would pass the range of a float, so the value stays at -3e38.
    Call("Text", "Score Label", "Subtract", "3e38");
    EXPECT_EQ(Text().Text(), "-3E+38");
    EXPECT_GT(ColliderSize().x, narrow);
}

TEST_F(LabelsTest, ATimerCountsGameTimeWhileItIsActive) {
    game.AddObject("Text").With("WTimerLabelBehavior", "Timer Label");
    game.ScoreFrom("Text");
    game.When(On("Text", "Timer Label").Call("GreaterThan", "1.99")).Do(SendScore());
    Load();
    // Frames that pass before the run starts do not count.
    RunFrames(5);
    EXPECT_EQ(Text().Text(), "00s:000ms");
    Run();
    RunFrames(45);
    EXPECT_EQ(Text().Text(), "01:500");

    Call("Text", "Timer Label", "ToggleTimer");
    RunFrames(5);
    Time::SetScale(0);
    // The timer is switched on again, but game time stands still at scale 0, so these frames add
    // nothing either.
    Call("Text", "Timer Label", "ToggleTimer");
    RunFrames(5);
    EXPECT_EQ(Text().Text(), "01:500");
    Time::SetScale(1);
    RunFrames(20);
    // The timer needs 15 of the 20 frames to get from 1.5 to 2. The condition stays true for the
    // remaining 5, yet the score is sent once.
    EXPECT_THAT(Scores(), ::testing::ElementsAre(::testing::FloatNear(2, 0.001f)));

    Call("Text", "Timer Label", "ResetTimer");
    EXPECT_TRUE(Holds("Text", "Timer Label", "LessThan", "0.001"));
    RunFrames(5);
    Stop();
    EXPECT_EQ(Text().Text(), "00s:000ms");
}

TEST_F(LabelsTest, ATimerShowsTheValueItIsSetTo) {
    game.AddObject("Text").With("WTimerLabelBehavior", "Timer Label");
    Play(3);
    // A value that is set is shown with units, unlike the running display. Milliseconds are
    // rounded and carry over, so 0.9996 becomes one second. Seconds never turn into minutes, both
    // parts of a negative value bear the sign, and text that is no number gives zero.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "00s:000ms"},      {"65.25", "65s:250ms"},  {"3600.5", "3600s:500ms"},
        {"-1.5", "-01s:-500ms"}, {"0.9996", "01s:000ms"}, {"soon", "00s:000ms"},
    };
    for (const auto& [value, shown] : cases) {
        Call("Text", "Timer Label", "SetTimer", value);
        EXPECT_EQ(Text().Text(), shown);
    }
}

TEST_F(LabelsTest, LabelsWorkOnAReusedCloneInEveryRun) {
    game.AddObject("Text").With("WLabelBehavior", "Label", {{"Text", "Get"}});
    game.AddObject("Score").At(0, 1).With("WScoreLabelBehavior", "Score Label", {{"Value", "3"}});
    game.AddObject("Timer").At(0, 2).With("WTimerLabelBehavior", "Timer Label");
    game.AddObject("Gun").At(5, 5);
    // No touch happens in this test. The rules are there so that the objects get pools, from which
    // the direct calls below take their clones.
    for (const char* name : {"Text", "Score", "Timer"})
        game.When(On("Gun").Call("TouchUp")).Do(On("Gun").Call("CloneObject", ObjectNamed(name)));
    const auto shown = [](const WSceneObject& object) {
        return object.GetComponent<WTextBehavior>()->TextLabel().Text();
    };
    Load();
    for (int run = 0; run < 2; ++run) {
        Run();
        RunFrames(15);
        for (int use = 0; use < 8; ++use) {
            for (const char* name : {"Text", "Score", "Timer"}) {
                // Giving the last clone back before asking for the next is what makes the pool
                // hand out used ones.
                if (use > 0) AllNamed(name).back()->Base().InvokeMethod("RemoveClone");
                Call("Gun", "Base", "CloneObject", Argument(name));
            }
            RunFrame();
        }
        const WSceneObject& text = *AllNamed("Text").back();
        text.GetBehaviorByName("Label")->InvokeMethod("AppendText", " ready");
        AllNamed("Score").back()->GetBehaviorByName("Score Label")->InvokeMethod("Add", "2");
        RunFrames(15);
        EXPECT_EQ(shown(text), "Get ready") << run;
        EXPECT_FLOAT_EQ(text.Base().GetVector3("Collider Size").x, 1);
        EXPECT_EQ(shown(*AllNamed("Score").back()), "5");
        EXPECT_EQ(shown(SceneObject("Score")), "3");
        // The clone counts from when it was taken, the original from the start of the run.
        EXPECT_EQ(shown(*AllNamed("Timer").back()), "00:533");
        // The original has run 15 + 8 + 15 = 38 frames, or 1.267 seconds. The last clone was taken
        // before the final one of those 8, so it has 16 frames, or 0.533 seconds.
        EXPECT_EQ(shown(SceneObject("Timer")), "01:267");
        Stop();
    }
}

}  // namespace
}  // namespace zelto
