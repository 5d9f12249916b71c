/*
 * Opens an SDL window with an OpenGL ES context, hands that context to the renderer and turns
 * SDL's events into changes of the application, the screen and the input. A turn first lets the
 * window follow the screen's orientation, then takes the events, polls the devices and, unless the
 * app is paused, runs a frame of the runtime. Drawing comes back through a subscription to the
 * draw phase and is skipped while the scene's revision is already on show. SDL has to start before
 * the window opens and quit after it is gone.
 */
#include "platform/graphics/AppWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Trace.h"
#include "platform/graphics/QuitSignals.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/gl/GlContext.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/scene/Application.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr glm::ivec2 kLargestFirstSize{720, 1280};
constexpr int kLeastSide = 240;
/// The rest of the display is left for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kPausedWaitMilliseconds = 250;

// Call it straight after the SDL call that failed, since a later one can replace the text that
// `SDL_GetError` returns.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// `size`, shrunk if it does not fit on the display.
glm::ivec2 FitToDisplay(Vec2 size, int display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0) return size;
    // With 1920 by 1000 usable, 720 by 1280 gets a room of 2.4 and 0.703, so it shrinks to 506 by
    // 900. The 1 keeps small windows from growing.
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / size;
    return glm::round(size * std::min({room.x, room.y, 1.0f}));
}

/// Where a window of `size` goes to turn about the centre of `frame`, moved as little as it takes to stay on the
/// display.
glm::ivec2 TurnedPlace(const SDL_Rect& frame, glm::ivec2 size, int display) {
    // A 506 by 900 frame at (100, 100) turned to 900 by 506 goes to (-97, 297); on a display that
    // starts at 0 the clamp then moves it right to 0.
    glm::ivec2 place{frame.x + (frame.w - size.x) / 2, frame.y + (frame.h - size.y) / 2};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0) return place;
    // The inner `max` keeps the upper limit from falling below the lower one, which `std::clamp`
    // does not allow; a window wider than the display starts at its left edge.
    place.x = std::clamp(place.x, usable.x, std::max(usable.x, usable.x + usable.w - size.x));
    place.y = std::clamp(place.y, usable.y, std::max(usable.y, usable.y + usable.h - size.y));
    return place;
}

struct VideoSystem {
    VideoSystem() {
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // `QuitSignals` has them.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    }
    ~VideoSystem() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const glm::ivec2 size = FitToDisplay(kLargestFirstSize, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(window, kLeastSide, kLeastSide);
    return window;
}

class WindowContext final : public GlContext {
public:
    explicit WindowContext(SDL_Window* window) : context(SDL_GL_CreateContext(window)) {
        if (!context) Fail("OpenGL ES 3 is not available");
        // Creating the context has also made it current, which this call needs.
        SDL_GL_SetSwapInterval(1);
    }
    ~WindowContext() override { SDL_GL_DeleteContext(context); }

private:
    SDL_GLContext context;
};

}  // namespace

class AppWindow::Impl : public Tracked {
public:
    Impl(Runtime& runtime, const std::string& title) : runtime(runtime), window(OpenWindow(title), SDL_DestroyWindow) {
        Renderer::I().Stop();
        Renderer::I().Start(std::make_unique<WindowContext>(window.get()));
        MeasureScreen();
        Service<FramePhases>().draw.Subscribe(this, &Impl::Draw);
    }

    // The destructor's body runs before the members go, so the renderer stops while the window
    // still exists.
    ~Impl() { Renderer::I().Stop(); }

    bool RunFrame() {
        FollowOrientation();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        devices.Poll();
        Application& app = Service<Application>();
        if (QuitSignals::IsRaised()) app.RequestQuit();
        // A quit requested above still lets this frame run; only a pause skips it.
        if (!app.IsPaused()) runtime.RunFrame();
        if (!app.IsQuitRequested()) return true;
        SDL_HideWindow(window.get());  // The player sees the quit at once, whatever ending the app then takes.
        return false;
    }

    int framesDrawn = 0;

private:
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) Service<Application>().RequestQuit();
        if (event.type == SDL_WINDOWEVENT) Handle(event.window);
        devices.Handle(event, WindowSize());
    }

    void Handle(const SDL_WindowEvent& event) {
        Application& app = Service<Application>();
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
            // An empty revision matches no scene, so the next draw goes ahead even if nothing
            // changed.
            case SDL_WINDOWEVENT_EXPOSED: return drawnRevision.reset();
            case SDL_WINDOWEVENT_MINIMIZED: return app.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: drawnRevision.reset(); return app.SetPaused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetPaused(false); return app.SetFocused(true);
            // A key let go while another window has the focus sends no event here, so held input
            // is released now.
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::I().FeedReleaseAll(); return app.SetFocused(false);
        }
    }

    /// Once the first frame is up, since the sound card can take a while to answer; until then nothing is heard.
    static void OpenSound() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") Provide(AudioOutput::OpenDevice());
    }

    glm::ivec2 WindowSize() const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return size;
    }

    void MeasureScreen() {
        int width = 0, height = 0;
        // Pixels, which on a high density display can outnumber the window units that `WindowSize`
        // gives.
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        Screen::I().Resize(width, height);
    }

    glm::ivec2 WindowPlace() const {
        glm::ivec2 place;
        SDL_GetWindowPosition(window.get(), &place.x, &place.y);
        return place;
    }

    /// The window turns about its centre, where the player put it. Turning back gives it the size and the place it
    /// had, unless the player has moved or resized it in between.
    void FollowOrientation() {
        const ScreenOrientation wanted = Screen::I().Orientation();
        if (std::exchange(orientation, wanted) == wanted) return;
        const glm::ivec2 size = WindowSize();
        const glm::ivec2 place = WindowPlace();
        if ((size.x > size.y) != (wanted == ScreenOrientation::Landscape)) {
            const int display = SDL_GetWindowDisplayIndex(window.get());
            // Both sizes start at zero, so the first turn never counts as untouched. A window that
            // was moved but not resized gets its old size back, yet turns about its new centre.
            const bool untouched = size == sizeAfterTurn;
            const glm::ivec2 turned = untouched ? sizeBeforeTurn : FitToDisplay(Vec2(size.y, size.x), display);
            const glm::ivec2 turnedPlace = untouched && place == placeAfterTurn
                                               ? placeBeforeTurn
                                               : TurnedPlace({place.x, place.y, size.x, size.y}, turned, display);
            sizeBeforeTurn = size;
            placeBeforeTurn = place;
            sizeAfterTurn = turned;
            SDL_SetWindowSize(window.get(), turned.x, turned.y);
            SDL_SetWindowPosition(window.get(), turnedPlace.x, turnedPlace.y);
            // Read back rather than copied from `turnedPlace`, because the window manager may put
            // the window elsewhere.
            placeAfterTurn = WindowPlace();
        }
        MeasureScreen();
        drawnRevision.reset();
    }

    void Draw() {
        // After an orientation change within this frame the window still has its old shape, so
        // drawing waits for `FollowOrientation` in the next turn, which also clears
        // `drawnRevision`.
        if (drawnRevision == Scene::Revision() || orientation != Screen::I().Orientation()) return;
        drawnRevision = Scene::Revision();
        Renderer::I().DrawToWindow();
        SDL_GL_SwapWindow(window.get());
        if (++framesDrawn == 1) {
            Service<Trace>().Mark(Trace::Step::Shown, "first frame");
            OpenSound();
        }
    }

    Runtime& runtime;
    // Members are built in this order and destroyed in reverse: SDL starts before `OpenWindow`
    // runs and quits after the window is destroyed.
    VideoSystem videoSystem;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    SdlInput devices;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    glm::ivec2 sizeBeforeTurn{0, 0}, sizeAfterTurn{0, 0}, placeBeforeTurn{0, 0}, placeAfterTurn{0, 0};
    /// The state of the scene that the window shows, if it is known.
    std::optional<std::uint64_t> drawnRevision;
};

AppWindow::AppWindow(Runtime& runtime, const std::string& title) : impl(std::make_unique<Impl>(runtime, title)) {}

// Defined here because `unique_ptr` needs the complete `Impl` to delete it.
AppWindow::~AppWindow() = default;

void AppWindow::Run() {
    using Steady = std::chrono::steady_clock;
    for (auto due = Steady::now(); RunFrame();) {
        // With a null event, the one that ends the wait stays queued for the next `RunFrame`. The
        // time limit lets a raised quit signal be noticed without any event.
        if (Service<Application>().IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        // A late frame starts at once, and the lost time is not made up for.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / Time::TargetFrameRate(), Steady::now());
        // At 60 frames a second, a frame due at 100 ms that ends at 105 sleeps until about 117,
        // while one that ends at 130 moves `due` to 130 and does not sleep.
        std::this_thread::sleep_until(due);
    }
}

bool AppWindow::RunFrame() {
    return impl->RunFrame();
}

int AppWindow::FramesDrawn() const {
    return impl->framesDrawn;
}

}  // namespace zelto
