#pragma once

#include "platform/core/Event.h"
#include "platform/core/Maths.h"

namespace zelto {

enum class ScreenOrientation { Portrait, Landscape };

/// The surface that is drawn on, in pixels with the origin at the bottom left. It follows the window when there is
/// one, and is a virtual 576 x 1024 screen otherwise. Whatever its size, it reports itself as a phone's.
class Screen {
public:
    static Screen& I();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    /// Width over height.
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    /// Pixels per inch, such that the diagonal measures six inches unless it was set.
    float Dpi() const;
    void SetDiagonalInches(float inches) { diagonalInches = inches; }

    /// For the window, and for tests.
    void Resize(int newWidth, int newHeight);

    ScreenOrientation Orientation() const { return orientation; }
    /// Turning swaps width and height at once; the window follows.
    void SetOrientation(ScreenOrientation wanted);

    Event<> resized;

private:
    int width = 576, height = 1024;
    float diagonalInches = 6;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

}  // namespace zelto
