/*
 * Checks text blocks from markup to drawn quads: tag parsing, measuring, fitting, hit tests and
 * the use of the glyph atlas. Block builds a styled text in a box, and Drawn records it into the
 * fixture's draw list to expose its batches. Offsets into a text count the bytes of what is shown,
 * without the tags.
 */
#include "platform/text/TextBlock.h"

#include "platform/core/Services.h"
#include "platform/graphics/DrawList.h"
#include "platform/text/GlyphAtlas.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

constexpr std::string_view kSentence = "The higher you climb, the more you score";

class TextBlockTest : public RuntimeTest {
protected:
    // The default box is wide enough to keep short texts on one line; tests of wrapping and
    // shrinking pass a narrower one.
    static TextBlock Block(std::string_view text, const TextStyle& style = {}, Vec2 size = {1000, 100}) {
        TextBlock block;
        block.SetText(text);
        block.SetStyle(style);
        block.SetBox({0, 0, size.x, size.y});
        return block;
    }

    // Zoom goes into the list's transform and leaves the style's size alone. The result comes from
    // the shared list, which the next call begins anew, so read it before drawing again.
    const Batches& Drawn(const TextBlock& block, const TextPaint& paint = {}, float zoom = 1) {
        list.Begin({2000, 2000});
        list.SetTransform(Affine::Scaling(Vec2(zoom)));
        block.Draw(list, paint);
        return list.Result();
    }

    DrawList list;
};

TEST_F(TextBlockTest, TagsAreReadAndEverythingElseIsShown) {
    // Tags may overlap instead of nesting, and a closing tag without an opening one vanishes. A
    // tag with an unknown name or a bad value stays visible as typed. An icon given by code
    // becomes that character, one given by name keeps its name as the text, and an invalid byte
    // becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a<i>b</b>c</i>", "abc"},
        {"<color=#FF0000>a</color><size=60%>b", "ab"},
        {"</b></color>a", "a"},
        {"1 < 2 <<b>> <what> <color=red> <size=-1%> <", "1 < 2 <> <what> <color=red> <size=-1%> <"},
        {"<icon=e5cd>", "\uE5CD"},
        {"<icon=lock_open>", "lock_open"},
        {"<icon=olor#2F|E>u", "<icon=olor#2F|E>u"},  // Once aborted in the line breaker.
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(Block(source).PlainText(), shown);
        // A second layout in a narrow box sends each case through line breaking as well.
        EXPECT_GT(Block(source, {}, {300, 120}).PreferredHeight(300), 0);
    }
    EXPECT_EQ(Block("<b>name</b>", {.markup = false}).PlainText(), "<b>name</b>");
    EXPECT_GT(Block("<b>wide</b>").PreferredWidth(), Block("wide").PreferredWidth());
    EXPECT_NEAR(Block("<size=50%>wide").PreferredWidth(), Block("wide").PreferredWidth() / 2, 1);
}

TEST_F(TextBlockTest, PreferredSizeFitsExactlyAtAnyScale) {
    for (const float size : {0.07f, 39.0f}) {
        TextBlock block = Block(kSentence, {.size = size});
        const float width = block.PreferredWidth(), line = block.PreferredHeight(width);
        EXPECT_NEAR(line, 1.21 * size, 0.02 * size);
        // A box of exactly the preferred size must still hold one line, so measuring and breaking
        // have to agree without a rounding gap. At nine tenths of the width the sentence needs a
        // second line.
        block.SetBox({0, 0, width, line});
        EXPECT_NEAR(block.PreferredHeight(width * 0.9f), 2 * line, 0.02 * size);
        EXPECT_EQ(block.LineCount(), 1);
    }
}

TEST_F(TextBlockTest, AlignsInItsBox) {
    const Rect corner = Block("a\nbcd", {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}).Bounds();
    // The top right corner is the maximum of both axes, so y points up.
    EXPECT_LT(glm::distance(corner.Max(), Vec2(1000, 100)), 0.01f);
    const Rect wrapped = Block(kSentence, {.align = TextAlign::Center}, {400, 300}).Bounds();
    // Only the horizontal alignment is set here; the vertical centre at 150 of 300 comes from the
    // default style.
    EXPECT_LT(glm::distance(wrapped.Center(), Vec2(200, 150)), 0.01f);
}

TEST_F(TextBlockTest, ShrinksAndThenEndsInAnEllipsis) {
    for (const bool wrap : {false, true}) {
        const TextBlock shrunk = Block(kSentence, {.wrap = wrap, .minSize = 10, .ellipsis = true}, {300, 60});
        EXPECT_LT(shrunk.FittedSize(), 39);
        EXPECT_EQ(shrunk.LineCount(), wrap ? 2 : 1);
        EXPECT_FALSE(shrunk.IsTruncated());

        // At size 35 a line is about 1.21 * 35 = 42 high, so two do not fit into 60. Shrinking
        // stops there and the rest is cut, with or without wrapping.
        const TextBlock cut = Block(kSentence, {.wrap = wrap, .minSize = 35, .ellipsis = true}, {300, 60});
        EXPECT_EQ(cut.FittedSize(), 35);
        EXPECT_TRUE(cut.IsTruncated());
        EXPECT_LE(cut.Bounds().width, 301);
        EXPECT_LE(cut.Bounds().height, 60);
    }
}

TEST_F(TextBlockTest, FindsTheLinkUnderAPoint) {
    const TextBlock block = Block(R"(See <link="https://a.test/x?y=1"/><b>this</b></link> now)");
    // The shown text is "See this now", so bytes 4 to 8 are the linked word. The slash that ends
    // the opening tag does not close the link.
    EXPECT_EQ(block.LinkAt(block.SelectionRects(4, 8).front().Center()), "https://a.test/x?y=1");
    EXPECT_FALSE(block.LinkAt(block.SelectionRects(0, 3).front().Center()));
    EXPECT_FALSE(block.LinkAt({900, 50}));
}

TEST_F(TextBlockTest, CaretStepsOverWholeCharacters) {
    const TextBlock block = Block("aя👍🏽b");
    // Byte offsets: one byte for a, two for the Cyrillic letter, 4 + 4 for the thumb with its skin
    // tone, one for b. The caret must not stop at 7, between thumb and tone.
    const std::size_t stops[] = {0, 1, 3, 11, 12};
    for (std::size_t i = 0; i < std::size(stops); ++i) {
        // Stepping past either end stays at that end.
        EXPECT_EQ(block.NextOffset(stops[i]), stops[std::min<std::size_t>(i + 1, 4)]);
        EXPECT_EQ(block.PreviousOffset(stops[i]), stops[i ? i - 1 : 0]);
        EXPECT_EQ(block.OffsetAt(block.CaretRect(stops[i]).Center()), stops[i]);
    }
    // An empty text still has a caret one line high, 1.21 * 39 = 47, even for an offset past its
    // end.
    EXPECT_NEAR(Block("").CaretRect(7).height, 47, 1);
}

TEST_F(TextBlockTest, GlyphsAreRasterisedOncePerSizeAndBatch) {
    const TextStyle large{.size = 50};
    EXPECT_EQ(Drawn(Block("0123456789", large)).All().size(), 1u);
    const int rasterised = Service<GlyphAtlas>().RasterisedCount();
    // These digits are in the atlas from the first drawing, so the count stays; three of the four
    // make quads.
    EXPECT_EQ(Drawn(Block("9081", large), {.maxVisibleCharacters = 3}).QuadCount(), 3u);
    EXPECT_EQ(Service<GlyphAtlas>().RasterisedCount(), rasterised);
    // The zoom triples the size on screen, so the one digit is rasterised again although its style
    // is unchanged.
    Drawn(Block("9", large), {}, 3);
    EXPECT_EQ(Service<GlyphAtlas>().RasterisedCount(), rasterised + 1);
}

TEST_F(TextBlockTest, EmojiKeepTheirColoursAndIconsTakeTheText) {
    const TextPaint red{.color = {1, 0, 0, 1}};
    // White leaves the picture's own colours as they are, where the red paint would tint them.
    EXPECT_EQ(Drawn(Block("🎉"), red).All().front().quads.front()[0].color, Pixel::From(Color::White()));
    EXPECT_EQ(Drawn(Block("<icon=star>"), red).All().front().quads.front()[0].color, Pixel::From(red.color));
    EXPECT_TRUE(IsIconName("arrow_back"));
    EXPECT_FALSE(IsIconName("arrow_bick"));
}

}  // namespace
}  // namespace zelto
