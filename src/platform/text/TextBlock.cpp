/*
 * Lays a text out in two lazy stages. `Measured` shapes it once and keeps its unbroken bounds in
 * ems; `Fitted` adds the size, line limits and bounds for the present box. A new text or style
 * discards both, a resized box only the second. One paragraph serves measuring and showing, and
 * measuring may leave it broken at another width, so whatever reads the shown lines goes through
 * `Shown`, which breaks it again as fitted. `Placement` then turns ems into the box's space.
 */
#include "platform/text/TextBlock.h"

#include <cmath>

#include "platform/graphics/DrawList.h"
#include "platform/text/GlyphPainter.h"
#include "platform/text/Paragraph.h"

namespace zelto {
namespace {

/// Ems by which a text may exceed its box, so that rounding never breaks one that was given its preferred size.
constexpr float kSlack = 0.01f;
constexpr int kShrinkSteps = 6;
constexpr float kLeastSize = 1e-4f;

// Box lengths are divided by this, so a size that is zero, negative or NaN gives way to the least
// one.
float FullSize(const TextStyle& style) {
    return style.size > kLeastSize ? style.size : kLeastSize;
}

}  // namespace

/// The paragraph, and what has been worked out from it so far.
struct TextBlock::Shaped {
    /// How the text lies in a box of the present size.
    struct Fit {
        float size;
        Paragraph::Limits limits;
        /// In ems.
        Rect bounds;
        std::optional<std::vector<PlacedGlyph>> glyphs;
    };

    Shaped(std::string_view text, const TextStyle& style) : paragraph(text, style), natural(paragraph.Bounds()) {}

    /// Most texts need no breaking, and so are laid out only once.
    Rect BoundsWithin(const Paragraph::Limits& limits) {
        if (!limits.width) return natural;
        paragraph.Break(limits);
        return paragraph.Bounds();
    }

    /// `room` is in ems.
    Paragraph::Limits LimitsFor(Vec2 room, const TextStyle& style) const {
        const bool tooWide = natural.width > room.x + kSlack, tooHigh = natural.height > room.y + kSlack;
        // Without an ellipsis, a text that is too high just spills over, and one that is too wide
        // is broken only if it may wrap. Empty limits keep the lines as written.
        if (!(style.ellipsis ? tooWide || (tooHigh && style.wrap) : tooWide && style.wrap)) return {};
        Paragraph::Limits limits{.width = room.x + kSlack, .ellipsis = style.ellipsis};
        if (style.wrap && style.ellipsis) limits.height = room.y + kSlack;
        return limits;
    }

    /// Without splitting a word or cutting anything off.
    bool Fits(Vec2 room, bool wrap) {
        room += kSlack;
        const bool breaks = wrap && natural.width > room.x;
        // A word wider than the room stays whole here and fails the width check below, so a
        // smaller size is tried before any word is split.
        const Rect bounds = breaks ? BoundsWithin({.width = room.x, .splitWords = false}) : natural;
        return bounds.width <= room.x && bounds.height <= room.y;
    }

    float LargestFittingSize(Vec2 box, const TextStyle& style) {
        float fits = style.minSize, fails = FullSize(style);
        // `minSize` itself is never tested: it is the answer when nothing larger is found to fit,
        // and the text may still overflow there.
        if (!(fits > 0 && fits < fails) || Fits(box / fails, style.wrap)) return fails;
        // Unbroken bounds grow in step with the size, so a division finds it: 10 x 1 ems in a box
        // of 200 x 50 allow min(20, 50) = 20.
        if (!style.wrap)
            return std::min(std::max(fits, std::min(box.x / natural.width, box.y / natural.height)), fails);
        // `fits` rises and `fails` falls towards the border between them. From 10 and 42, with the
        // border at 20, the tries are 26, 18, 22, 20, 21 and 20.5, and 20 is returned.
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float size = (fits + fails) / 2;
            (Fits(box / size, true) ? fits : fails) = size;
        }
        return fits;
    }

    /// The paragraph, broken as it is shown.
    const Paragraph& Shown() {
        paragraph.Break(fit->limits);
        return paragraph;
    }

    // Must stay above `natural`, whose initialiser reads it: members are initialised in the order
    // of their declaration.
    Paragraph paragraph;
    Rect natural;
    /// The last width that `PreferredHeight` was asked about, and its answer.
    std::optional<Vec2> wrapped;
    std::optional<Fit> fit;
};

TextBlock::TextBlock() = default;
TextBlock::TextBlock(const TextBlock& other) : text(other.text), style(other.style), box(other.box) {}
TextBlock::~TextBlock() = default;

// Going through the setters keeps the shaped text where nothing differs, as in self-assignment.
TextBlock& TextBlock::operator=(const TextBlock& other) {
    SetText(other.text);
    SetStyle(other.style);
    SetBox(other.box);
    return *this;
}

bool TextBlock::SetText(std::string_view value) {
    if (text == value) return false;
    text = value;
    shaped.reset();
    return true;
}

bool TextBlock::SetStyle(const TextStyle& value) {
    if (style == value) return false;
    style = value;
    shaped.reset();
    return true;
}

bool TextBlock::SetBox(const Rect& value) {
    if (box == value) return false;
    // The fit depends on the box's size alone; its position enters only in `Placement`.
    if (shaped && box.Size() != value.Size()) shaped->fit.reset();
    box = value;
    return true;
}

TextBlock::Shaped& TextBlock::Measured() const {
    if (!shaped) shaped = std::make_unique<Shaped>(text, style);
    return *shaped;
}

TextBlock::Shaped& TextBlock::Fitted() const {
    Shaped& measured = Measured();
    if (!measured.fit) {
        const float size = measured.LargestFittingSize(box.Size(), style);
        const auto limits = measured.LimitsFor(box.Size() / size, style);
        measured.fit = Shaped::Fit{size, limits, measured.BoundsWithin(limits)};
    }
    return measured;
}

Affine TextBlock::Placement() const {
    const Shaped::Fit& fit = *Fitted().fit;
    // The share of the free space that goes left of and below the text, by the order of the
    // enumerators: 0, 0.5, 1 for Left, Center, Right, but 1, 0.5, 0 for Top, Middle, Bottom, since
    // y is up. An overflowing text makes the free space negative, so a centred one spills equally
    // to both sides.
    const Vec2 share(static_cast<int>(style.align) / 2.0f, 1 - static_cast<int>(style.verticalAlign) / 2.0f);
    const Vec2 corner = box.Min() + (box.Size() - fit.bounds.Size() * fit.size) * share;
    return Affine::Scaling(Vec2(fit.size), corner - fit.bounds.Min() * fit.size);
}

const std::string& TextBlock::PlainText() const {
    return Measured().paragraph.Content().text;
}

float TextBlock::PreferredWidth() const {
    return text.empty() ? 0 : Measured().natural.width * FullSize(style);
}

float TextBlock::PreferredHeight(float width) const {
    if (text.empty()) return 0;
    Shaped& measured = Measured();
    const float size = FullSize(style), room = width / size + kSlack;
    if (!style.wrap || measured.natural.width <= room) return measured.natural.height * size;
    if (!measured.wrapped || measured.wrapped->x != width) {
        measured.wrapped = Vec2(width, measured.BoundsWithin({.width = room}).height * size);
    }
    return measured.wrapped->y;
}

float TextBlock::FittedSize() const {
    return Fitted().fit->size;
}

int TextBlock::LineCount() const {
    return Fitted().Shown().LineCount();
}

bool TextBlock::IsTruncated() const {
    return Fitted().Shown().IsTruncated();
}

Rect TextBlock::Bounds() const {
    return Placement().Bounds(Fitted().fit->bounds);
}

void TextBlock::Draw(DrawList& list, const TextPaint& paint) const {
    if (text.empty() || !(paint.tint.a > 0)) return;
    Shaped::Fit& fit = *Fitted().fit;
    const Affine place = Placement();
    const Rect lines = place.Bounds(fit.bounds);
    // Ink may reach past the lines, so an em and the shadow's offset are added on every side: 23
    // for size 20 and an offset of 3.
    const Vec2 overhang = fit.size + glm::abs(paint.shadowOffset);
    if (!list.IsVisible(Rect::FromCorners(lines.Min() - overhang, lines.Max() + overhang))) return;
    if (!fit.glyphs) fit.glyphs = shaped->Shown().Glyphs();
    PaintGlyphs(list, *fit.glyphs, place, paint);
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    const Paragraph& shown = Fitted().Shown();
    const auto offset = shown.CharacterAt(Placement().Inverse()(point));
    const Markup::Run* run = offset ? shown.Content().RunAt(*offset) : nullptr;
    return run ? run->link : std::nullopt;
}

std::size_t TextBlock::OffsetAt(Vec2 point) const {
    return Fitted().Shown().CaretNear(Placement().Inverse()(point));
}

Rect TextBlock::CaretRect(std::size_t offset) const {
    return Placement().Bounds(Fitted().Shown().CaretRect(offset));
}

std::size_t TextBlock::NextOffset(std::size_t offset) const {
    return Measured().paragraph.Step(offset, 1);
}

std::size_t TextBlock::PreviousOffset(std::size_t offset) const {
    return Measured().paragraph.Step(offset, -1);
}

std::vector<Rect> TextBlock::SelectionRects(std::size_t begin, std::size_t end) const {
    auto rects = Fitted().Shown().Cover(begin, end);
    const Affine place = Placement();
    for (Rect& rect : rects) rect = place.Bounds(rect);
    return rects;
}

bool IsIconName(std::string_view name) {
    // The icon font joins a whole name into one glyph, so ten letters such as "arrow_back" must
    // yield exactly one. Markup is off so that the name is taken literally.
    const Paragraph icon(name, {.font = Font::Icons(), .markup = false});
    return name.size() > 1 && icon.Glyphs().size() == 1 && !icon.HasMissingGlyphs();
}

}  // namespace zelto
