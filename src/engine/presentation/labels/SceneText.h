#pragma once

#include "engine/core/protocol/WValue.h"
#include "platform/text/WorldLabel.h"

/// How the texts of a game look. A font size of 1 makes an em a tenth of the node's local unit.
namespace zelto::SceneText {

/// One centred black line in the default font, sorted among the game's images.
void SetUp(WorldLabel& label, float fontSize);

/// Applies a "Font Size", which is ten times the font size. What is no number changes nothing.
void ApplyFontSize(WorldLabel& label, const WValue& property);

template <class T>
void Restyle(WorldLabel& label, T TextStyle::*member, T value) {
    TextStyle style = label.Style();
    style.*member = std::move(value);
    label.SetStyle(style);
}

/// Each line runs from `top` to `bottom`.
void SetColors(WorldLabel& label, Color top, Color bottom);

}  // namespace zelto::SceneText
