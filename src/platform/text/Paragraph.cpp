/*
 * Lays out text with Pango and answers questions about the result in ems, with y up. The
 * constructor makes the source valid UTF-8, reads its markup and hands text and attributes to one
 * layout, which Break then limits; the other methods read lines, glyphs, carets and covered areas
 * from it. Layout happens at a fixed em of kUnitsPerEm, so ToUnits and ToRect convert at the
 * border. Offsets are bytes into `markup.text`, not into the source, and Boundary brings those
 * that callers pass in onto the start of a character.
 */
#include "platform/text/Paragraph.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "platform/core/Services.h"

/// Fontconfig links its caches by offsets, which the leak check cannot follow. Inert in a build without it; every
/// program that shapes text has it, the tests and the tools alike.
extern "C" [[gnu::used, gnu::retain]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace zelto {
namespace {

constexpr float kUnitsPerEm = Paragraph::kEmPixels * PANGO_SCALE;
/// Keeps lengths within Pango's integers.
constexpr float kLongestEms = 10'000;
constexpr float kUsualLineHeight = 1.2f;
/// An icon among letters is this much larger, and this much lower, which centres it on the capitals.
constexpr float kIconScale = 1.15f, kIconDrop = 0.21f;

using Lines = std::unique_ptr<PangoLayoutIter, decltype([](PangoLayoutIter* lines) { pango_layout_iter_free(lines); })>;

int ToUnits(float ems) {
    // NaN would pass through the clamp, and turning it into an int is undefined.
    return std::isnan(ems) ? 0 : static_cast<int>(std::clamp(ems, -kLongestEms, kLongestEms) * kUnitsPerEm);
}

Rect ToRect(const PangoRectangle& rect) {
    // Pango gives the top edge with y down; negating the bottom edge gives the lower corner with y
    // up.
    return {rect.x / kUnitsPerEm, -(static_cast<float>(rect.y) + rect.height) / kUnitsPerEm, rect.width / kUnitsPerEm,
            rect.height / kUnitsPerEm};
}

/// The shaping context that all paragraphs share.
struct Shaper {
    // Without hinting and rounding, advances grow in proportion to the size, so a layout made at
    // one em can be painted at another.
    Shaper() {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    std::unique_ptr<PangoContext, void (*)(void*)> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref};
};

Markup Read(std::string_view source, bool markup) {
    if (source.empty()) return {};
    // Bytes that are not UTF-8 become U+FFFD, three bytes long, so offsets can differ from those
    // in `source`.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(source.data(), source.size()), g_free);
    return markup ? Markup::Parse(valid.get()) : Markup::Plain(valid.get());
}

void SetFont(PangoLayout* layout, const Font& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.family.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, kUnitsPerEm);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
}

void AddAttributes(PangoAttrList* list, const Markup::Run& run, const TextStyle& style) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(run.begin);
        attribute->end_index = static_cast<guint>(run.end);
        pango_attr_list_insert(list, attribute);
    };
    // Returning early keeps bold, italics and letter spacing away from icons. The drop grows with
    // the run: at scale 2 it is 0.42 em.
    if (run.icon) {
        add(pango_attr_family_new(Font::Icons().family.c_str()));
        add(pango_attr_weight_new(PANGO_WEIGHT_NORMAL));
        add(pango_attr_style_new(PANGO_STYLE_NORMAL));
        add(pango_attr_scale_new(run.scale * kIconScale));
        add(pango_attr_rise_new(ToUnits(-kIconDrop * run.scale)));
        add(pango_attr_allow_breaks_new(false));
        return;
    }
    // A font already this heavy or heavier keeps its weight.
    if (run.bold && style.font.weight < Font::kBold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (run.scale != 1) add(pango_attr_scale_new(run.scale));
    if (style.letterSpacing != 0) add(pango_attr_letter_spacing_new(ToUnits(style.letterSpacing)));
}

/// For each byte of `text`, and for its end, how many characters start before it.
std::vector<int> CharacterIndices(const std::string& text) {
    // The bytes C3 A9 21, an "é" and a "!", give 0, 1, 1, 2. The extra entry lets the end of the
    // text be looked up.
    std::vector<int> indices(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) indices[i + 1] = indices[i] + ((text[i] & 0xC0) != 0x80);
    return indices;
}

}  // namespace

void Paragraph::PrepareFonts() {
    FcInit();
}

Paragraph::Paragraph(std::string_view source, const TextStyle& style)
    : markup(Read(source, style.markup)), layout(pango_layout_new(Service<Shaper>().context.get()), g_object_unref) {
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    SetFont(layout.get(), style.font);
    // Keeps the context's base direction, so that a text that opens with right-to-left letters
    // does not swap left and right alignment.
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(style.align)]);
    // 1.5 adds 0.6 em between lines, 1 adds nothing and less draws them together.
    pango_layout_set_spacing(layout.get(), ToUnits((style.lineSpacing - 1) * kUsualLineHeight));
    pango_layout_set_text(layout.get(), markup.text.data(), static_cast<int>(markup.text.size()));

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    for (const auto& run : markup.runs) AddAttributes(attributes, run, style);
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
}

void Paragraph::Break(const Limits& limits) {
    pango_layout_set_width(layout.get(), limits.width ? std::max(ToUnits(*limits.width), 1) : -1);
    // Pango takes a negative height as a count of lines, hence the floor of 0, which leaves a
    // single line. With a width and an ellipsis but no height, -1 gives each paragraph one line.
    pango_layout_set_height(layout.get(), limits.height ? std::max(ToUnits(*limits.height), 0) : -1);
    pango_layout_set_ellipsize(layout.get(), limits.ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_wrap(layout.get(), limits.splitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
}

Rect Paragraph::Bounds() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return ToRect(logical);
}

int Paragraph::LineCount() const {
    return pango_layout_get_line_count(layout.get());
}

bool Paragraph::IsTruncated() const {
    return pango_layout_is_ellipsized(layout.get());
}

bool Paragraph::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
}

std::vector<PlacedGlyph> Paragraph::Glyphs() const {
    const auto characters = CharacterIndices(markup.text);
    std::vector<PlacedGlyph> glyphs;
    const Lines runs(pango_layout_get_iter(layout.get()));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        // The iterator yields a null run at the end of each line. `continue` still goes through
        // the loop's condition and so moves on.
        if (!run || !run->item->analysis.font) continue;
        const FacePtr face(PANGO_FONT(g_object_ref(run->item->analysis.font)), g_object_unref);
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(runs.get(), nullptr, &extents);
        Vec2 pen(extents.x + run->start_x_offset, run->y_offset - pango_layout_iter_get_baseline(runs.get()));
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
            const Vec2 origin = pen + Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset);
            // Comes before the test for empty glyphs, which are not drawn but still take up their
            // width.
            pen.x += static_cast<float>(glyph.geometry.width);
            if (glyph.glyph == PANGO_GLYPH_EMPTY) continue;
            // `log_clusters` counts bytes from the start of the item. Glyphs of one cluster share
            // its first character.
            const int offset = Boundary(run->item->offset + run->glyphs->log_clusters[i]);
            const Markup::Run* tagged = markup.RunAt(offset);
            glyphs.push_back(
                {face, glyph.glyph, origin / kUnitsPerEm, characters[offset], tagged ? tagged->color : std::nullopt});
        }
    } while (pango_layout_iter_next_run(runs.get()));
    return glyphs;
}

std::optional<std::size_t> Paragraph::CharacterAt(Vec2 point) const {
    int offset = 0, trailing = 0;
    // Nothing when the point lies outside the text; `trailing` is ignored, so both halves of a
    // character answer with its start.
    if (!pango_layout_xy_to_index(layout.get(), ToUnits(point.x), ToUnits(-point.y), &offset, &trailing)) return {};
    return offset;
}

std::size_t Paragraph::CaretNear(Vec2 point) const {
    int offset = 0, trailing = 0;
    // The result is ignored because Pango gives the nearest place even for a point outside. On the
    // right half of a two-byte letter at 0, `trailing` is 1 and the caret goes to 2.
    pango_layout_xy_to_index(layout.get(), ToUnits(point.x), ToUnits(-point.y), &offset, &trailing);
    return g_utf8_offset_to_pointer(markup.text.c_str() + offset, trailing) - markup.text.c_str();
}

Rect Paragraph::CaretRect(std::size_t offset) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout.get(), Boundary(offset), &caret, nullptr);
    return ToRect(caret);
}

std::size_t Paragraph::Step(std::size_t offset, int direction) const {
    const char* text = markup.text.c_str();
    int count = 0;
    // Pango keeps these by character, not byte, with one more for the end of the text.
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(layout.get(), &count);
    long place = g_utf8_pointer_to_offset(text, text + Boundary(offset));
    while (place + direction >= 0 && place + direction < count) {
        place += direction;
        // Passes over combining marks: from 0 in an "e" followed by U+0301, place 1 is no cursor
        // position, so it stops at 2, which is byte 3.
        if (places[place].is_cursor_position) break;
    }
    return g_utf8_offset_to_pointer(text, place) - text;
}

std::vector<Rect> Paragraph::Cover(std::size_t begin, std::size_t end) const {
    std::vector<Rect> rects;
    const Lines lines(pango_layout_get_iter(layout.get()));
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
        // Clamped to the line, since Pango stretches a range that goes beyond a line to the edge
        // of the layout.
        const int first = std::max(Boundary(begin), line->start_index);
        const int last = std::min(Boundary(end), line->start_index + line->length);
        if (first >= last) continue;
        PangoRectangle extents;
        pango_layout_iter_get_line_extents(lines.get(), nullptr, &extents);
        int* edges = nullptr;
        int count = 0;
        // Text of mixed direction can give several ranges in one line, each a pair of edges; the
        // array is ours to free.
        pango_layout_line_get_x_ranges(line, first, last, &edges, &count);
        for (int i = 0; i < count; ++i) {
            rects.push_back(ToRect({edges[2 * i], extents.y, edges[2 * i + 1] - edges[2 * i], extents.height}));
        }
        g_free(edges);
    } while (pango_layout_iter_next_line(lines.get()));
    return rects;
}

int Paragraph::Boundary(std::size_t offset) const {
    // Offset 1 within a two-byte letter at 0 goes back to 0. At the end, the string's terminating
    // zero stops the loop at once.
    offset = std::min(offset, markup.text.size());
    while (offset > 0 && (markup.text[offset] & 0xC0) == 0x80) --offset;
    return static_cast<int>(offset);
}

}  // namespace zelto
