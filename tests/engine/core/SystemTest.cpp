/*
 * Drives the engine from its edges, with keys, joysticks, touches, addresses and screen sizes, and
 * checks what reaches the rules, the cameras and the drawn picture. Where a System condition is
 * tested, Count turns it into a parameter that grows by one in each frame in which the condition
 * holds. The expected numbers therefore depend on the order of the input calls and the frames
 * between them.
 */
#include "platform/device/AddressOpener.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "support/Snapshot.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

class SystemTest : public GameTest {
protected:
    /// Counts the frames in which a System condition holds, in a parameter of its name.
    void Count(const char* condition, const std::optional<Value>& argument = {}) {
        game.AddNumber(condition);
        game.When(OnSystem().Call(condition, argument)).Do(OnParameter(condition).Call("Increase"));
    }
    Vec2 CameraPosition() { return Environment().SceneCamera().GetNode().LocalPosition(); }
};

TEST_F(SystemTest, ARepeatPeriodIsOneFrameLongerThanAsked) {
    Count("RepeatAfterTime", 0.29);
    Count("SceneStart");
    Play();
    std::vector<int> frames;
    for (int frame = 1; frame <= 31; ++frame) {
        // Read before the frame, so that a rise can be put down to this very frame. The period
        // shows as ten frames: 11, 21, 31.
        const float before = Parameter("RepeatAfterTime");
        RunFrame();
        if (Parameter("RepeatAfterTime") > before) frames.push_back(frame);
    }
    EXPECT_THAT(frames, ElementsAre(11, 21, 31));
    EXPECT_EQ(Parameter("SceneStart"), 1);
}

TEST_F(SystemTest, KeysAndJoysticksReachTheRules) {
    for (const char* condition : {"KeyDown", "KeyPressed", "KeyUp"}) Count(condition, Key("Space"));
    Count("JoyDown", "A");
    Count("JoyAxis", "Horizontal Negative");
    Input::I().SetJoystickNames({"Microsoft XBOX ONE pad"});
    Play(1);
    PressKey(KeyCode::Space);
    // The axis is set after the frame of the first press, so it counts in two frames. Even -0.02
    // is enough for the negative direction.
    Input::I().SetJoystickAxes({-0.02f, 0});
    PressKey(Input::VirtualButton("AXboxOne"));
    ReleaseKey(KeyCode::Space);
    EXPECT_THAT((std::array{Parameter("KeyDown"), Parameter("KeyPressed"), Parameter("KeyUp"), Parameter("JoyDown"),
                            Parameter("JoyAxis")}),
                ElementsAre(1, 2, 1, 1, 2));
}

TEST_F(SystemTest, ADragGivesAtMostOneSwipeAndLeavesItsPlace) {
    for (const char* condition : {"SwipeRight", "SwipeUp", "TouchHeld"}) Count(condition);
    game.AddObject("A");
    game.When(OnSystem().Call("TouchUp")).Do(On("A").Call("SetPosition", ParameterValue("Last Touch Coord")));
    Play(1);
    Press({100, 100});
    // 90 pixels are not yet a swipe, 91 are. The later way up gives no second one, as this drag
    // has had its swipe.
    DragTo({190, 100});
    EXPECT_EQ(Parameter("SwipeRight"), 0);
    DragTo({191, 100});
    DragTo(ScreenPoint({1, 1.5f}));
    Release();
    EXPECT_EQ(Parameter("SwipeRight"), 1);
    EXPECT_EQ(Parameter("SwipeUp"), 0);
    EXPECT_THAT(Position("A"), Near({1, 1.5f}));

    // The finger goes up while the game is stopped, and the next run must not take it as still
    // held.
    Press({100, 100});
    RunFrame();
    Stop();
    Release();
    Run();
    RunFrame();
    EXPECT_EQ(Parameter("TouchHeld"), 0);
}

TEST_F(SystemTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Service<AddressOpener>().opened.Subscribe(this, [&](const std::string& address) { opened.push_back(address); });
    Play();
    for (const char* address : {"https://a.example/x", "a.example:8080/y", "file:///etc/passwd", "mailto:a@b.example",
                                "sms:123", "/bin/sh", ""}) {
        Call("System", "System", "LoadURL", address);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/x", "http://a.example:8080/y"));
}

TEST_F(SystemTest, TheViewFitsTheScreenTheOrientationAndTheResolution) {
    struct Case {
        glm::ivec2 screen;
        const char *orientation, *version;
        float size, bar;
    };
    // The version changes the result on the same screen: 768 by 1024 in landscape gives 23.96 with
    // 2.1.0 and 12.5 with 2.0.0.
    const Case cases[] = {
        {{1080, 1920}, "Landscape", "2.1.0", 17.97f, 0},  {{1080, 1920}, "Portrait", "2.1.0", 31.95f, 0},
        {{1080, 2340}, "Portrait", "2.1.0", 39.62f, 146}, {{768, 1024}, "Landscape", "2.1.0", 23.96f, 190},
        {{768, 1024}, "Portrait", "2.0.0", 16.80f, 0},    {{768, 1024}, "Landscape", "2.0.0", 12.5f, 0},
        {{500, 1000}, "Portrait", "2.0.0", 25.13f, 296},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.size);
        // Each round starts from an upright screen, whatever the case before it left behind.
        Screen::I().SetOrientation(ScreenOrientation::Portrait);
        Screen::I().Resize(each.screen.x, each.screen.y);
        game.System().Version(each.version).Set("Orientation", each.orientation);
        Play();
        EXPECT_NEAR(Environment().SceneCamera().OrthographicSize(), each.size, 0.01);
        EXPECT_NEAR(Environment().UICamera().OrthographicSize(), each.size, 0.01);
        EXPECT_EQ(Environment().Display().HeightOffset().y, each.bar);
    }
}

TEST_F(SystemTest, TheBackgroundFillsTheViewAndCoversHideTheRest) {
    AddImage("sky", 8, 6, Color{0, 1, 1, 1});
    game.Background("sky");
    game.System().Version("2.0.0").Set("Orientation", "Portrait").Set("backgroundColor", Color{1, 1, 0, 1});
    Play(1);
    const TexturePtr picture = DrawScreen();
    // Image and background colour are multiplied: cyan (0, 1, 1) times yellow (1, 1, 0) is green.
    // The second pixel lies outside the view, under a cover.
    EXPECT_EQ(picture->At(3, 512), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(picture->At(288, 50), (Pixel{0, 0, 0, 255}));
}

TEST_F(SystemTest, TheCameraFollowsDuringARunAndReturnsAfterIt) {
    game.Camera().Set("Position", Vec3(5, 2, 7));
    game.AddObject("A").At(-3, 0);
    Play(1);
    // x and y come from the property, but the depth does not: 7 becomes -4.
    EXPECT_EQ(Environment().SceneCamera().GetNode().LocalPosition(), Vec3(5, 2, -4));
    Call("Camera", "Camera", "FollowObjectSmoothly", Argument("A"));
    RunFrames(5);
    EXPECT_THAT(CameraPosition(), Near({2.5f, 1.4f}, 0.5f));
    RunFrames(60);
    EXPECT_THAT(CameraPosition(), Near({-3, 0}, 0.01f));

    const float size = Environment().SceneCamera().OrthographicSize();
    Call("Camera", "Camera", "ZoomIn");
    EXPECT_GT(Environment().SceneCamera().OrthographicSize(), size);
    // Stop ends the following as well as putting the camera back.
    Stop();
    EXPECT_EQ(CameraPosition(), Vec2(5, 2));
    EXPECT_FALSE(Holds("Camera", "Camera", "IsFollowingObject", Argument("A")));
}

}  // namespace
}  // namespace zelto
