/*
 * Checks how windows open, close, interrupt each other and share a backdrop, mostly through
 * Windows and QXL_WindowManager. The fixture loads a small set of windows, keeps a reference to
 * one of them and collects notes from the actions passed along with calls. Opening and closing
 * take several frames, so the tests either step frames and look at the states between, or call
 * Settle first and look at the end result.
 */
#include "ui/windows/Windows.h"

#include "platform/scene/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/InputField.h"
#include "support/RuntimeTest.h"
#include "support/ui/Ui.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/QXL_UGUIWindow.h"

namespace zelto {
namespace {

using enum QXL_WindowStates;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class WindowsTest : public RuntimeTest {
protected:
    WindowsTest() {
        ui.Load(R"xml(
            <Popup window="A"><Input name="Field"/></Popup>
            <Page window="B"/>
            <Window window="Panel" component="QXL_Panel">
              <SubWindow field="backgroundPanel"/>
              <SubWindow field="windowPanel"><Button name="Cancel" click="OnButtonCancelClick"/></SubWindow>
            </Window>
            <Include file="windows/common/MessagePanel"/>)xml");
        a = Windows::Get<QXL_UGUIWindow>("A");
    }

    /// A clip that writes its own time into the window's x.
    static QXL_ClipPtr TimeClip(float length) {
        // Both keys have slope 1 and a value equal to their time, so the curve is a straight line
        // and x reads 0.04 when the clip is at 0.04 s.
        const AnimationCurve line{{{0, 0, 1, 1}, {length, length, 1, 1}}};
        return std::make_shared<QXL_AnimationClip>(QXL_AnimationClip{{{line, QXL_ClipProperty::AnchoredPositionX}}});
    }

    /// What the clip shows in each frame until the window comes to rest.
    std::vector<float> Samples() {
        std::vector<float> samples;
        // The sample is taken before the frame runs, so the first one shows what the call to Open
        // or Close has already done by itself.
        for (; a->State() == Opening || a->State() == Closing; RunFrame()) {
            samples.push_back(a->GetComponent<RectTransform>()->AnchoredPosition().x);
        }
        return samples;
    }

    // The text is captured by value because the action may run many frames later; the fixture
    // itself is captured by pointer.
    WindowAction Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Ui ui{*this};
    Ref<QXL_UGUIWindow> a;
    std::vector<std::string> notes;
};

TEST_F(WindowsTest, ClipsGainTwoFixedStepsAFrame) {
    a->openClip = a->closeClip = TimeClip(0.1f);
    QXL_WindowStates stateAtFinish = Close;
    Windows::Open("A", [&] { stateAtFinish = a->State(); });
    // Each frame adds 0.04, two steps of 0.02, and the first gain comes within the call to Open.
    // The third sample would be 0.12 and is held at the clip's length of 0.1.
    EXPECT_THAT(Samples(), Pointwise(FloatNear(1e-4f), {0.04f, 0.08f, 0.1f, 0.1f}));
    // The finish action runs before the state turns to Open. The variable starts as Close, so an
    // action that never ran would fail here too.
    EXPECT_EQ(stateAtFinish, Opening);

    Windows::Close("A");
    // The same clip runs backwards from 0.1: 0.06, then 0.02. The next step would pass below zero
    // and is not written, so x rests at 0.02 and not at 0.
    EXPECT_THAT(Samples(), Pointwise(FloatNear(1e-4f), {0.06f, 0.02f, 0.02f, 0.02f}));
    EXPECT_FALSE(a->GetNode().IsActive());
}

TEST_F(WindowsTest, AnInterruptedClipGoesOnFromItsTimeAndNeverFinishes) {
    auto& manager = QXL_WindowManager::I();
    manager.OpenWindow(Note("start"), Note("forced"), "A", true, false);
    // A window that is already opening or open drops the new start action, so this note must not
    // turn up in the list below. The same goes for the name in lower case.
    manager.OpenWindow(Note("open already"), {}, "A", false, false);
    manager.OpenWindow(Note("other case"), {}, "a", false, false);
    Windows::Close("A", Note("closed"));
    RunFrames(3);
    // A window still counts as open while its closing clip runs.
    EXPECT_TRUE(Windows::IsOpen("A"));

    const float time = a->Time();
    Windows::Open("A", Note("reopened"));
    // Turning round keeps the clip's time and adds one frame's gain at once. The note of the
    // interrupted close is never made.
    EXPECT_FLOAT_EQ(a->Time(), time + 0.04f);
    ui.Settle();
    EXPECT_THAT(notes, ElementsAre("start", "forced", "reopened"));
    EXPECT_EQ(a->State(), Open);
}

TEST_F(WindowsTest, AFinishActionMayTurnTheWindowRound) {
    // Each action runs while the window's own change of state is still under way, so the state set
    // by the nested call has to survive the end of the outer one. Open, close and open again fit
    // well within the two seconds.
    Windows::Open("A", [] { Windows::Close("A", [] { Windows::Open("A"); }); });
    RunFor(2);
    EXPECT_EQ(a->State(), Open);
    EXPECT_TRUE(a->GetNode().IsActive());
}

TEST_F(WindowsTest, ThemeClipsEndHiddenWhicheverWayTheyClose) {
    for (const int way : {0, 1, 2, 3, 7}) {
        Windows::Open("A");
        ui.Settle();
        EXPECT_EQ(a->GetComponent<CanvasGroup>()->Alpha(), 1);
        a->Close(way);
        // Ways 2 and 3 close within the call itself; the others play a clip first.
        EXPECT_EQ(a->State(), way == 2 || way == 3 ? Close : Closing);
        ui.Settle();
        // The last written sample may fall a little short of the clip's end, so the alpha need not
        // be exactly 0.
        EXPECT_LT(a->GetComponent<CanvasGroup>()->Alpha(), 0.05f) << way;
    }
}

/// Windows first shown in a scene of this frame rate.
class WindowsAtFrameRateTest : public WindowsTest, public testing::WithParamInterface<int> {
protected:
    // Runs after the base fixture has loaded the windows but before any of them is opened.
    WindowsAtFrameRateTest() { Time::SetTargetFrameRate(GetParam()); }

    /// Seconds of the clock until `done` holds.
    double SecondsUntil(const std::function<bool()>& done) {
        const double start = TestClock().Seconds();
        EXPECT_TRUE(RunUntil(done, 1));
        return TestClock().Seconds() - start;
    }
};

TEST_P(WindowsAtFrameRateTest, ThemeClipsOpenInAQuarterOfASecondAndCloseQuicker) {
    // Time passes in whole frames, so the limits below allow half a frame more: at 60 frames a
    // second about 0.258 s to open and 0.158 s to close.
    const double frame = 1.0 / GetParam();
    for (const char* name : {"A", "B"}) {
        QXL_BaseWindow& window = *QXL_WindowManager::I().GetWindow(name);
        Windows::Open(name);
        const double shown = SecondsUntil([&] { return window.IsShownInFull(); });
        EXPECT_EQ(window.GetComponent<CanvasGroup>()->Alpha(), 1) << name;
        // Being shown in full comes before the state Open, so the second wait is added to the
        // first.
        const double opened = shown + SecondsUntil([&] { return window.State() == Open; });
        EXPECT_GT(shown, 0.15) << name;
        EXPECT_LE(opened, 0.25 + frame / 2) << name;
        for (const bool inverted : {true, false}) {
            window.Close(false, inverted);
            EXPECT_LE(SecondsUntil([&] { return window.State() == Close; }), 0.15 + frame / 2) << name;
            // The next way of closing has to start from a window that is fully open.
            Windows::Open(name);
            ui.Settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainAndPlayScenes, WindowsAtFrameRateTest, testing::Values(60, 30));

TEST_F(WindowsTest, OneBackdropLiesRightUnderItsWindowAndTakesTheFocusAway) {
    for (int round = 0; round < 2; ++round) {
        Windows::Open("B");
        Windows::OpenModal("A");
        ui.Settle();
        // The backdrop must come directly before the window among its siblings, so that it covers
        // the page but not the popup.
        EXPECT_EQ(ui.Get("Backdrop").SiblingIndex(), a->GetNode().SiblingIndex() - 1);
        EXPECT_FALSE(ui.CanTap("B/Back"));
        Windows::Close("A");
        EXPECT_FALSE(ui.Shows("Backdrop"));
        ui.Tap("B/Back");
        ui.Settle();
    }
    // Four loaded windows and one backdrop: the second round must not have added another.
    EXPECT_EQ(a->GetNode().Parent()->ChildCount(), 5);

    Windows::Open("A");
    ui.Tap("Field");
    MessagePanel::ShowFailure("Lost");
    EXPECT_FALSE(ui.Get<InputField>("Field").IsFocused());
}

TEST_F(WindowsTest, OpensLateAndClosesAll) {
    QXL_WindowManager::I().OpenWindowWithDelay(0.3f, {}, {}, "A", false, false);
    Windows::Open("B");
    RunFor(0.2);
    // At 0.2 s the delay of 0.3 s has not passed; at 0.4 s it has.
    EXPECT_FALSE(Windows::IsOpen("A"));
    RunFor(0.2);
    EXPECT_TRUE(Windows::IsOpen("A"));
    QXL_WindowManager::I().CloseAllWindow();
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen("A") || Windows::IsOpen("B"));
}

TEST_F(WindowsTest, APanelClosesAfterItsBodyAndOpensItAgain) {
    for (int round = 0; round < 2; ++round) {
        Windows::Open("Panel");
        ui.Tap("Cancel");
        // The tap closes the body first, and the panel itself stays Open meanwhile. The second
        // round would find no button to tap if the body were not opened again with the panel.
        EXPECT_EQ(QXL_WindowManager::I().GetWindow("Panel")->State(), Open);
        ui.Settle();
        EXPECT_FALSE(Windows::IsOpen("Panel"));
    }
}

TEST_F(WindowsTest, AMessageStaysWhileOpenAndIsReadAgainWhileClosing) {
    MessagePanel::ShowFailure("First", Note("first"));
    ui.Settle();
    MessagePanel::ShowFailure("Ignored");
    // A message that arrives while another is open is dropped, text and all.
    EXPECT_THAT(ui.Texts("MessagePanel"), ElementsAre("Oops", "First", "OK"));
    EXPECT_FLOAT_EQ(ui.Get<RectTransform>("panel").Height(), 1000);
    ui.Tap("OK");

    // There is no Settle after the tap on OK, so this message meets a panel that is still closing
    // and has to be taken up.
    MessagePanel::ShowFailure(std::string(100, '\n') + "Second");
    ui.Settle();
    EXPECT_TRUE(ui.ShowsPart("Second"));
    // A hundred empty lines raise the panel from 1000 to just 1600, so its height is limited and
    // does not follow the text without end.
    EXPECT_FLOAT_EQ(ui.Get<RectTransform>("panel").Height(), 1600);
    ui.Tap("OK");
    ui.Settle();
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_EQ(MessagePanel::Pending().message, "");
}

TEST_F(WindowsTest, ALostConnectionHasAPictureOfItsOwn) {
    struct Case {
        std::string message, picture, otherPicture;
    };
    for (const Case& shown :
         {Case{"dsc_no_connection", "wifi_off", "error_outline"}, Case{"Lost", "error_outline", "wifi_off"}}) {
        MessagePanel::ShowFailure(shown.message);
        ui.Settle();
        EXPECT_TRUE(ui.Shows("MessagePanel/" + shown.picture)) << shown.message;
        EXPECT_FALSE(ui.Shows("MessagePanel/" + shown.otherPicture)) << shown.message;
        // The panel has to be closed before the next case, since an open one ignores new messages.
        ui.Tap("OK");
        ui.Settle();
    }
}

}  // namespace
}  // namespace zelto
