#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/text/TextBlock.h"

namespace zelto {

/// Text in the scene, in a box centred on its node. Sizes are in the node's units; it is sharp at any zoom.
/// At first it is centred, an em is one unit, and the box is 20 x 5.
class WorldLabel final : public Drawable {
public:
    WorldLabel();

    const std::string& Text() const { return block.Text(); }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return block.Style(); }
    void SetStyle(const TextStyle& style);
    const TextPaint& GetPaint() const { return paint; }
    void SetPaint(const TextPaint& value) { Change(paint, value); }
    Vec2 Size() const { return block.Box().Size(); }
    void SetSize(Vec2 size);

    float PreferredWidth() const { return block.PreferredWidth(); }
    /// At the present width.
    float PreferredHeight() const { return block.PreferredHeight(Size().x); }
    const TextBlock& Block() const { return block; }

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override { return block.Bounds(); }

private:
    TextBlock block;
    TextPaint paint;
};

}  // namespace zelto
