#pragma once

#include <chrono>

namespace zelto {

/// Turns SIGTERM and SIGINT into a request to quit that the main loop takes at its next frame, and bounds the quit:
/// a process that is still there `bound` after the first such signal ends then, whatever it waits for, with a line
/// on standard error and the status 128 plus that signal's number. The quit's own reports come before that bound in any
/// quit that ends normally.
namespace QuitSignals {

/// Once, before the video system starts, so that it keeps its own handlers to itself.
void Install(std::chrono::milliseconds bound);
/// Whether a signal has asked the app to quit.
bool IsRaised();

}  // namespace QuitSignals
}  // namespace zelto
