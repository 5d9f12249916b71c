/*
 * Draws up to four black bars over the edges of the screen, turning canvas units into pixels anew
 * on each Draw.
 */
#include "engine/core/environment/ScreenCovers.h"

#include <limits>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"

namespace zelto {

void ScreenCovers::OnCreate() {
    SetSpace(DrawSpace::Overlay);
    // The lowest order there is puts the bars beneath everything else in the overlay.
    SetSortingOrder(std::numeric_limits<int>::min());
}

void ScreenCovers::Draw(DrawList& list) {
    const Vec2 screen = Screen::I().Size();
    const Vec2 fits = screen / scaling.referenceResolution;
    // Blends both fits by `match`. A 1024 by 1536 screen with reference 2048 by 1536 and match 1
    // gives 1 pixel per unit, so a side distance of 432 leaves bars of 512 - 432 = 80.
    const float pixelsPerUnit = std::pow(fits.x, 1 - scaling.match) * std::pow(fits.y, scaling.match);
    const float side = std::round(screen.x / 2 - sideDistance * pixelsPerUnit);
    const float bar = std::round(barHeight * pixelsPerUnit);

    for (const Rect& cover : {Rect{0, 0, side, screen.y}, Rect{screen.x - side, 0, side, screen.y},
                              Rect{0, 0, screen.x, bar}, Rect{0, screen.y - bar, screen.x, bar}}) {
        // A side distance beyond the screen's edge gives a negative width, which means no bar.
        if (cover.width > 0 && cover.height > 0) list.DrawRect(cover, Color::Black());
    }
}

}  // namespace zelto
