/*
 * Feeds raw key, mouse, touch, text and wheel events to the one Input object and checks what a
 * game reads from it frame by frame. Feeding queues an event, and RunFrame takes it into the state
 * that the queries show, so the tests feed first, run a frame and then look. Events that would
 * hide one another within a frame are spread over the frames that follow.
 */
#include "platform/input/Input.h"

#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class InputTest : public RuntimeTest {
protected:
    Input& input = Input::I();
};

TEST(KeyCodeTest, NamesAndCodesAgree) {
    const std::pair<std::string_view, int> keys[] = {
        {"A", 97},          {"Alpha1", 49},  {"Space", 32}, {"Slash", 47},    {"At", 64},      {"Return", 13},
        {"LeftArrow", 276}, {"Delete", 127}, {"F12", 293},  {"LeftAlt", 308}, {"Mouse1", 324}, {"None", 0},
    };
    for (const auto& [name, code] : keys) {
        EXPECT_EQ(KeyFromName(name), static_cast<KeyCode>(code)) << name;
        EXPECT_EQ(KeyName(static_cast<KeyCode>(code)), name);
    }
    EXPECT_EQ(KeyFromName("Hyper"), KeyCode::None);
    EXPECT_EQ(KeyFromName(""), KeyCode::None);
    // A code that no key has still gets a name, the one of None, just as an unknown name gets its
    // code.
    EXPECT_EQ(KeyName(static_cast<KeyCode>(-4)), "None");
    EXPECT_EQ(Input::VirtualButton("BXboxOne"), Input::VirtualButton("CirclePLAYSTATION(R)4"));
    EXPECT_EQ(Input::VirtualButton("BPaddle"), KeyCode::None);
}

TEST_F(InputTest, AQuickPressIsSpreadOverTwoFrames) {
    input.FeedKey(KeyCode::Space, true);
    // The release is held back a frame, or a game that asks once a frame would miss a press this
    // short.
    input.FeedKey(KeyCode::Space, false);
    RunFrame();
    EXPECT_TRUE(input.KeyDown(KeyCode::Space) && input.Key(KeyCode::Space) && !input.KeyUp(KeyCode::Space));
    RunFrame();
    EXPECT_TRUE(input.KeyUp(KeyCode::Space) && !input.Key(KeyCode::Space));
    RunFrame();
    EXPECT_FALSE(input.KeyUp(KeyCode::Space));
}

TEST_F(InputTest, TheMouseIsATouchThatBeginsWhereItWasPressed) {
    input.FeedMouseMove({10, 10});
    input.FeedMouseButton(0, true);
    // This move waits for the second frame, so the touch begins at (10, 10) and then shows a delta
    // of 30 - 10 = 20.
    input.FeedMouseMove({30, 10});
    RunFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.MousePosition(), Vec2(10, 10));
    RunFrame();
    EXPECT_EQ(input.Touches()[0].delta, Vec2(20, 0));
    input.FeedMouseButton(0, false);
    // Moved after the release, so the touch must end at (30, 10), and the new place shows one
    // frame later.
    input.FeedMouseMove({90, 90});
    RunFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.MousePosition(), Vec2(30, 10));
    RunFrame();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.MousePosition(), Vec2(90, 90));
}

TEST_F(InputTest, TheFirstFingerIsTheMouseAndLosingFocusCancelsAll) {
    input.FeedTouch(70, TouchPhase::Began, {1, 1});
    input.FeedTouch(71, TouchPhase::Began, {2, 2});
    input.FeedTouch(71, TouchPhase::Moved, {3, 3});
    RunFrames(2);
    EXPECT_TRUE(input.MouseButton(0));
    EXPECT_EQ(input.MousePosition(), Vec2(1, 1));
    // The platform's ids 70 and 71 become 0 and 1, in the order in which the fingers came down.
    EXPECT_EQ(input.Touches().at(1).fingerId, 1);

    input.FeedReleaseAll();
    // Finger 70 has been released already, so its late end must not give a second MouseButtonUp or
    // stay queued.
    input.FeedTouch(70, TouchPhase::Ended, {1, 1});
    RunFrame();
    EXPECT_TRUE(input.MouseButtonUp(0));
    EXPECT_EQ(input.Touches().at(1).phase, TouchPhase::Canceled);
    RunFrame();
    EXPECT_FALSE(input.MouseButtonUp(0) || input.HasPendingEvents());
}

TEST_F(InputTest, TypingKeepsItsOrderAndTheWheelLastsAFrame) {
    input.FeedText("é");
    input.FeedKey(KeyCode::LeftControl, true);
    input.FeedKey(KeyOf('v'), true);
    input.FeedKey(KeyOf('v'), true);
    input.FeedScroll({0, 2});
    RunFrame();
    // The text, the control key and both presses of V count, as a repeated press without a release
    // is a keystroke too.
    ASSERT_EQ(input.Keystrokes().size(), 4u);
    EXPECT_EQ(input.Keystrokes().front().text, "é");
    EXPECT_TRUE(input.Keystrokes().back().control);
    EXPECT_FLOAT_EQ(input.Axis("Mouse ScrollWheel"), 0.2f);
    RunFrame();
    EXPECT_TRUE(input.Keystrokes().empty());
    EXPECT_EQ(input.Axis("Mouse ScrollWheel"), 0);
}

}  // namespace
}  // namespace zelto
