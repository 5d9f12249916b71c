/*
 * Gathers the images, raw images and labels below a control and fades them to one colour, passing
 * over the graphics that the caller names.
 */
#include "ui/widgets/ChildGraphics.h"

namespace zelto {
namespace {

template <class T>
void Collect(Node& control, std::vector<Ref<T>>& graphics) {
    const auto found = control.GetComponentsInChildren<T>();
    // Replaces the old list, so collecting again doubles nothing.
    graphics.assign(found.begin(), found.end());
}

}  // namespace

void ChildGraphics::CollectGraphics(Node& control) {
    if (!autoFillingChilds) return;
    Collect(control, images);
    Collect(control, rawImages);
    Collect(control, texts);
}

void ChildGraphics::CrossFadeGraphics(Color color, float seconds, const Graphic* target,
                                      const Graphic* checkMark) const {
    const auto fade = [&](const auto& graphics) {
        for (const auto& reference : graphics) {
            Graphic* graphic = reference.Get();
            // Null references are skipped on each fade, so a list may contain them.
            if (graphic && graphic != target && graphic != checkMark) graphic->CrossFadeColor(color, seconds);
        }
    };
    fade(images);
    fade(rawImages);
    fade(texts);
}

}  // namespace zelto
