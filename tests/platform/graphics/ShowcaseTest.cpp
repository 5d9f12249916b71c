/*
 * Draws one screen that puts the drawing and text features side by side and keeps it as a
 * snapshot. Two overlays share the page: shapes fill the part above y = 640 and texts run
 * downwards from there. Coordinates are pixels with y growing upwards. Only one pixel is checked
 * by value; the rest is left to the snapshot.
 */
#include "platform/graphics/DrawList.h"
#include "platform/text/TextBlock.h"
#include "support/RuntimeTest.h"
#include "support/Sketch.h"
#include "support/Snapshot.h"

namespace zelto {
namespace {

constexpr Color kPage = Color::Hex(0x14112B), kCard = Color::Hex(0x221E45), kMint = Color::Hex(0x2FE0A2),
                kViolet = Color::Hex(0x7B5CFF), kPink = Color::Hex(0xFF5C8A), kGold = Color::Hex(0xFFC531);

constexpr const char* kStar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
<path fill="#FFC531" d="M12 1l3.4 7 7.600 1-5.500 5.400 1.300 7.600-6.800-3.600-6.800 3.600 1.300-7.600-5.500-5.400 7.600-1z"/></svg>)";

TexturePtr Stripes() {
    auto stripes = Texture::Create(256, 256);
    for (int y = 0; y < 256; ++y) {
        // The stripes repeat every 32 pixels along each axis, which divides 256, so the picture
        // tiles without a seam.
        for (int x = 0; x < 256; ++x) stripes->Set(x, y, Pixel::From((x + y) / 16 % 2 ? kPink : kViolet));
    }
    return stripes;
}

void DrawShapes(DrawList& list) {
    const auto star = Sprite::FromSvg(kStar);
    const auto stripes = Sprite::Create(Stripes());
    list.DrawBox({.rect = {0, 0, 576, 1024},
                  .gradient = Gradient::Radial(Color::Hex(0x3B2D80), kPage, {0.5f, 0.8f}, {0.9f, 0.5f})});
    // The shadow goes in before the card and 8 pixels lower, so the card covers all but its soft
    // lower edge.
    list.DrawBox({.rect = {24, 872, 160, 120}, .radii = 24, .blur = 16}, {.color = Color::Black()});
    list.DrawBox({.rect = {24, 880, 160, 120}, .radii = 24}, {.color = kCard});
    list.DrawBox({.rect = {24, 880, 160, 120}, .radii = 24, .stroke = 3}, {.color = kMint});
    list.DrawBox(
        {.rect = {208, 880, 160, 120}, .radii = {48, 8, 48, 8}, .gradient = Gradient::Horizontal(kViolet, kPink)});
    list.DrawSprite(*stripes, {392, 880, 120, 120}, {}, 1000);
    list.DrawSprite(*stripes, {524, 970, 30, 30}, {.grey = 1}, 6);
    list.DrawSprite(*star, {24, 740, 120, 120});
    // A mask is ended by PopClip just as a clip is, so each push here needs its own pop.
    list.PushMask(*star, {160, 740, 120, 120});
    list.DrawSprite(*stripes, {160, 740, 120, 120});
    list.PopClip();
    // Both rectangles reach past this area on the sides and meet at y = 800, so the rounded
    // outline comes from the clip alone.
    list.PushClip({296, 740, 120, 120}, 36);
    list.DrawRect({280, 720, 160, 80}, kMint);
    list.DrawRect({280, 800, 160, 80}, kViolet);
    list.PopClip();
    // Each point has its own width, from 0 up to 20 and down to 2, and the colours change along
    // the line.
    list.DrawLine(std::vector<LinePoint>{
        {{24, 660}, 0, kPink}, {{160, 710}, 12, kGold}, {{300, 660}, 20, kMint}, {{420, 700}, 2}});
    // A turn of about 20 degrees (cosine 0.94, sine 0.34) that moves the origin to (490, 780). It
    // comes last because it would also turn whatever was drawn after it.
    list.SetTransform(Affine{{0.94f, 0.34f}, {-0.34f, 0.94f}, {490, 780}});
    list.DrawSprite(*stripes, {-45, -45, 90, 90});
}

void DrawTexts(DrawList& list) {
    float top = 640;
    const auto write = [&](std::string_view text, const TextStyle& style, float height, const TextPaint& paint = {}) {
        TextBlock block;
        block.SetText(text);
        block.SetStyle(style);
        // Each box takes its height and a gap of 8 off the top: the first starts at 640 - 138 =
        // 502. The nine boxes use 626 of the 640 pixels, so another one needs room made for it.
        block.SetBox({24, top -= height + 8, 528, height});
        list.DrawRect(block.Box(), kCard);
        block.Draw(list, paint);
    };
    const Font title{"Inter Display", Font::kExtraBold};
    write("1,840", {.font = title, .size = 110, .align = TextAlign::Center}, 130,
          {.bottomColor = kGold, .shadowColor = Color::Black(), .shadowOffset = {0, -5}});
    write("<icon=play_arrow> Play again ❤️ 1 <icon=e8b5> 🎉👍🏽🇫🇷",
          {.font = title, .size = 28, .align = TextAlign::Center}, 50);
    write("arrow_back emoji_events person", {.font = Font::Icons(), .size = 40}, 50, {.color = kMint});
    // Mixes nested tags with left-to-right and right-to-left scripts, and ends with an unknown tag
    // and a byte that is never valid in UTF-8.
    write(
        "Tap to <b>jump</b> from <i>cloud</i> to <color=#FFC531>cloud</color>. <size=60%>The higher you climb</size>, "
        "the "
        "more you score. Привет, мир! مرحبا नमस्ते <what> \xFF",
        {.size = 20}, 80);
    write("A very long name that has to end in an ellipsis sooner or later",
          {.size = 24, .wrap = false, .ellipsis = true}, 40);
    // The text may shrink from 40 down to 10 but no further.
    write("A very long name that shrinks until all of it fits in", {.size = 40, .wrap = false, .minSize = 10}, 40);
    write("Two lines\non the right", {.size = 16.5f, .align = TextAlign::Right}, 50, {.color = Color::Hex(0xA9A5D1)});
    write("OFFICIAL RUN", {.font = {.weight = Font::kBold}, .size = 13, .letterSpacing = 0.1f}, 24);
    write("😀", {.size = 70}, 90);
}

using ShowcaseTest = RuntimeTest;

TEST_F(ShowcaseTest, EveryKindOfDrawingGoesThrough) {
    Sketch::Overlay(DrawShapes);
    Sketch::Overlay(DrawTexts);
    // This pixel lies well inside the first card, away from its stroke and the shadow.
    EXPECT_EQ(DrawScreen()->At(100, 940), Pixel::From(kCard));
    Snapshot("Drawing");
}

}  // namespace
}  // namespace zelto
