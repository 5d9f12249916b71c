/*
 * Keeps a `TextBlock` in a box centred on the origin, and asks for a redraw only when one of the
 * block's setters reports a change.
 */
#include "platform/text/WorldLabel.h"

namespace zelto {

WorldLabel::WorldLabel() {
    block.SetStyle({.size = 1, .align = TextAlign::Center});
    block.SetBox({-10, -2.5f, 20, 5});
}

void WorldLabel::SetText(std::string_view text) {
    if (block.SetText(text)) Redraw();
}

void WorldLabel::SetStyle(const TextStyle& style) {
    if (block.SetStyle(style)) Redraw();
}

void WorldLabel::SetSize(Vec2 size) {
    if (block.SetBox({-size.x / 2, -size.y / 2, size.x, size.y})) Redraw();
}

void WorldLabel::Draw(DrawList& list) {
    block.Draw(list, paint);
}

}  // namespace zelto
