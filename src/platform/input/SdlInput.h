#pragma once

#include <memory>
#include <vector>

#include "platform/core/Maths.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace zelto {

/// Feeds `Input` from the system's devices and connects its clipboard, for as long as it lives.
/// The first controller that is plugged in drives the axes and buttons.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();

    /// `windowSize` is in the units in which the system reports the mouse.
    void Handle(const SDL_Event& event, Vec2 windowSize);
    /// Reads the sticks and the accelerometer, and switches text input on or off.
    void Poll();

private:
    void OpenControllers();
    bool IsFirstController(int instanceId) const;

    std::vector<std::unique_ptr<_SDL_GameController, void (*)(_SDL_GameController*)>> controllers;
    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer;
};

}  // namespace zelto
