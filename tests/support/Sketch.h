#pragma once

#include <functional>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Drawable.h"
#include "platform/scene/Node.h"

namespace zelto {

/// A drawable that paints whatever a test tells it to.
class Sketch final : public Drawable {
public:
    using Painting = std::function<void(DrawList&)>;

    /// One that paints in the screen's pixels, over those made before it.
    static Sketch& Overlay(Painting painting) {
        auto& sketch = Node::Create("Sketch").AddComponent<Sketch>(std::move(painting));
        sketch.SetSpace(DrawSpace::Overlay);
        return sketch;
    }

    explicit Sketch(Painting painting) : painting(std::move(painting)) {}
    void Draw(DrawList& list) override { painting(list); }

private:
    Painting painting;
};

}  // namespace zelto
