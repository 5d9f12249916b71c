#pragma once

#include <memory>
#include <string>

namespace zelto {

class Runtime;

/// The real window, its sound and the main loop. It is resizable, 9:16 at first, and follows the `Screen`'s
/// orientation. As on a phone, no frames run while it is minimised.
///
/// Make it after the `Runtime` and before the first scene, so that the scene sees the screen's true size.
class AppWindow {
public:
    /// Throws `std::runtime_error` if no window can be opened.
    AppWindow(Runtime& runtime, const std::string& title);
    ~AppWindow();

    /// Runs frames at `Time::TargetFrameRate` until the window is closed or the app quits.
    void Run();
    /// One turn of `Run`, without the wait: events, a frame, and drawing if anything changed. False once it is over.
    bool RunFrame();
    /// How many frames were drawn and shown.
    int FramesDrawn() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace zelto
