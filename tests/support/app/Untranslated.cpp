/*
 * Decides which shown texts are explained by known ones. The string table's values and the data
 * are cut into lower-case pieces at places, tags and line breaks. Each shown text is then
 * lower-cased too and searched for every piece, and the letters under whole-word matches are
 * marked. A text with a letter left unmarked is reported.
 */
#include "support/app/Untranslated.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace zelto {
namespace {

using Pieces = std::vector<std::u32string>;

// The two strings pair up by position, so a new bracket has to go into both at the same index.
constexpr std::string_view kOpenings = "{<[";
constexpr std::string_view kClosings = "}>]";

void Add(std::string_view piece, Pieces& pieces) {
    const std::u32string text = Strings::ToCodePoints(Strings::ToLower(Strings::Trim(piece)));
    // Pieces without letters are dropped, as only letters need covering. This also keeps out empty
    // pieces, on which `front()` and `back()` in IsAccountedFor would be invalid.
    if (std::ranges::any_of(text, Strings::IsLetter)) pieces.push_back(text);
}

/// A link shows the text of its tag: <a href="..." text="the rules">.
void AddTextAttribute(std::string_view tag, Pieces& pieces) {
    constexpr std::string_view kText = "text=\"";
    const std::size_t start = tag.find(kText);
    if (start == tag.npos) return;
    const std::size_t from = start + kText.size();
    Add(tag.substr(from, tag.find('"', from) - from), pieces);
}

/// What stands between places "{...}", tags "<...>" and "[...]" and line breaks, and the words of places' sections.
void AddPieces(std::string_view text, Pieces& pieces) {
    // For example, "You have {0:0;;none} left" gives "you have", "none" and "left"; the sections
    // "0" and "" hold no letter and fall away.
    std::string piece;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char mark = text[at];
        const std::size_t kind = kOpenings.find(mark);
        const std::size_t close = kind == kOpenings.npos ? kOpenings.npos : text.find(kClosings[kind], at);
        // An opening mark that is never closed is ordinary text, so "a < b" stays in one piece.
        if (close == kOpenings.npos && mark != '\n') {
            piece += mark;
            continue;
        }
        Add(piece, pieces);
        piece.clear();
        if (mark == '<') AddTextAttribute(text.substr(at, close - at), pieces);
        if (mark == '{') {
            const std::string_view place = text.substr(at + 1, close - at - 1);
            const std::size_t colon = place.find(':');
            if (colon != place.npos) {
                for (const std::string& section : Strings::Split(place.substr(colon + 1), ';')) Add(section, pieces);
            }
        }
        // Jumps to the closing mark, which the loop's own step then passes. A line break has none,
        // and is passed by that step alone.
        if (close != kOpenings.npos) at = close;
    }
    Add(piece, pieces);
}

bool IsAccountedFor(const std::u32string& text, const Pieces& pieces) {
    // One flag for each code point, so that several pieces, even overlapping ones, can cover a
    // text between them.
    std::vector<bool> covered(text.size());
    const auto isLetterAt = [&text](std::size_t at) { return at < text.size() && Strings::IsLetter(text[at]); };
    for (const std::u32string& piece : pieces) {
        for (std::size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) {
            const std::size_t end = at + piece.size();
            // A match must not begin or end inside a word: "art" does not count in "start", as a
            // letter comes before it. A piece that itself begins with a sign or a digit may follow
            // a letter directly.
            const bool startsWord = at == 0 || !isLetterAt(at - 1) || !Strings::IsLetter(piece.front());
            const bool endsWord = !isLetterAt(end) || !Strings::IsLetter(piece.back());
            if (startsWord && endsWord) std::fill(covered.begin() + at, covered.begin() + end, true);
        }
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isLetterAt(at) && !covered[at]) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> UntranslatedTexts(const std::vector<std::string>& shown, const StringTable& table,
                                           const std::vector<std::string>& data) {
    Pieces pieces;
    // The keys are not added, so a bare key on screen is reported unless its letters are covered
    // by other pieces.
    for (const auto& [key, value] : table) AddPieces(value, pieces);
    for (const std::string& text : data) AddPieces(text, pieces);
    std::vector<std::string> untranslated;
    for (const std::string& text : shown) {
        // Only the copy for the comparison is lower-cased; the text is reported as it was shown.
        if (!IsAccountedFor(Strings::ToCodePoints(Strings::ToLower(text)), pieces)) untranslated.push_back(text);
    }
    return untranslated;
}

}  // namespace zelto
