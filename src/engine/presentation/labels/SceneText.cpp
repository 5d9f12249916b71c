/*
 * Sets up and changes the look of world labels. `SetUp` replaces the whole style, while the later
 * changes copy the current style or paint, alter their own fields and set the copy back, so the
 * other fields stay as they were.
 */
#include "engine/presentation/labels/SceneText.h"

#include <cmath>

#include "content/library/FontManager.h"

namespace zelto::SceneText {
namespace {

constexpr float kEmPerFontSize = 0.1f;
constexpr float kFontSizePerPropertyUnit = 0.1f;
constexpr int kMostVisibleCharacters = 1000;

float EmOf(float fontSize) {
    return std::max(fontSize, 0.0f) * kEmPerFontSize;
}

}  // namespace

void SetUp(WorldLabel& label, float fontSize) {
    const Font& font = ZeltoBuilder::FontManager::I().newfonts.front();
    label.SetStyle({.font = font, .size = EmOf(fontSize), .align = TextAlign::Center, .wrap = false});
    label.SetPaint({.maxVisibleCharacters = kMostVisibleCharacters});
    SetColors(label, Color::Black(), Color::Black());
    label.SetSortingLayer(SortingLayer::Foreground);
}

// A property of 7 is a font size of 0.7 and so an em of 0.07 local units. A negative size ends as
// 0, and an infinite one leaves the style alone.
void ApplyFontSize(WorldLabel& label, const WValue& property) {
    const auto size = property.ToFloat();
    if (size && std::isfinite(*size)) Restyle(label, &TextStyle::size, EmOf(*size * kFontSizePerPropertyUnit));
}

void SetColors(WorldLabel& label, Color top, Color bottom) {
    TextPaint paint = label.GetPaint();
    paint.color = top;
    paint.bottomColor = bottom;
    label.SetPaint(paint);
}

}  // namespace zelto::SceneText
