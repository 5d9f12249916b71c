/*
 * Drives an AppWindow on SDL's offscreen video driver by queuing SDL events and running one frame
 * at a time. What each event did is then read from the shared services: Screen, Input, Time and
 * Application. The fixture's constructor has already run one frame, so counts in the tests start
 * from there. A frame's return value tells whether the loop should go on.
 */
#include "platform/graphics/AppWindow.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "platform/graphics/QuitSignals.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class AppWindowTest : public ::testing::Test {
protected:
    AppWindowTest() {
        // SDL reads this hint when its video part starts, so it must be set before the renderer
        // and the window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps the driver loaded after the window closes; the leak check could not account for its memory otherwise.
        Renderer::I().StartOffscreen();
        window.emplace(runtime, "Test");
        window->RunFrame();
    }

    bool Send(SDL_Event event) {
        // SDL copies the event into its queue, so the by-value parameter may end with this call.
        SDL_PushEvent(&event);
        return window->RunFrame();
    }

    void SendToWindow(Uint8 kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    Runtime runtime{std::make_unique<ManualClock>(), 1};
    // Optional because the hint must be set before the window exists; declared after the runtime
    // so that it is destroyed first.
    std::optional<AppWindow> window;
};

TEST_F(AppWindowTest, DrawsOnlyAfterAChangeAndTurnsWithTheScreen) {
    const Vec2 upright = Screen::I().Size();
    EXPECT_NEAR(Screen::I().Aspect(), 9.0 / 16, 0.01);
    window->RunFrame();
    // The idle frame adds nothing to the fixture's one; the change and the expose event then add
    // one each, which makes 3.
    EXPECT_EQ(window->FramesDrawn(), 1);
    Scene::MarkChanged();
    window->RunFrame();
    SendToWindow(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(window->FramesDrawn(), 3);

    // The player has put the window near a corner: it turns about its centre and comes back to the same place.
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    // Turning about the centre moves the left edge to 10 - (height - width) / 2, which is below 0
    // for a window over 20 taller than wide.
    SDL_SetWindowPosition(sdlWindow, 10, 20);
    Screen::I().SetOrientation(ScreenOrientation::Landscape);
    window->RunFrame();
    EXPECT_NEAR(Screen::I().Aspect(), 16.0 / 9, 0.01);
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdlWindow, &x, &y);
    EXPECT_GE(x, 0);  // On the display still.
    EXPECT_GE(y, 0);
    Screen::I().SetOrientation(ScreenOrientation::Portrait);
    window->RunFrame();
    EXPECT_EQ(Screen::I().Size(), upright);
    SDL_GetWindowPosition(sdlWindow, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST_F(AppWindowTest, PassesOnInputPauseAndQuit) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
    EXPECT_TRUE(Input::I().MouseButtonDown(0));
    // SDL counts y from the top and Input from the bottom, so 0 becomes the screen's height.
    EXPECT_NEAR(Input::I().MousePosition().y, Screen::I().Height(), 1);
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}});
    EXPECT_TRUE(Input::I().Key(KeyCode::LeftArrow));

    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Input::I().Key(KeyCode::LeftArrow));
    const auto frames = Time::FrameCount();
    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Service<Application>().IsPaused());
    SendToWindow(SDL_WINDOWEVENT_RESTORED);
    // Two frames have run since the count was taken, but only one of them counts.
    EXPECT_EQ(Time::FrameCount(), frames + 1);
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

TEST_F(AppWindowTest, ASignalEndsTheLoopAndAQuitThatHangsIsCutShort) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto asked = std::chrono::steady_clock::now();
    // Exit code 2 would mean the signal did not end the loop, and 3 that the sleep ran its full
    // length.
    EXPECT_EXIT(
        {
            QuitSignals::Install(std::chrono::milliseconds(200));
            std::raise(SIGTERM);
            if (window->RunFrame()) std::exit(2);
            // As an ending that waits for what never comes: a thread, a device, a reply.
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::exit(3);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "cut short");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
}

}  // namespace
}  // namespace zelto
