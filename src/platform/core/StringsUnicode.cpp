/*
 * Decodes UTF-8 into code points, works on those and encodes the result again, with ICU supplying
 * the character data. Decoding and encoding both put U+FFFD in place of what is invalid, so bad
 * input changes the text but does not stop a call. Case mapping and case-blind comparison go
 * through one mapping helper, while substrings are cut from the bytes with the same decoder.
 * Collation, plural forms and decimal texts are left to ICU, each with a plain fallback for when
 * it fails.
 */
#include <unicode/coll.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace zelto::Strings {
namespace {

/// Reads the code point at `offset` and moves past it.
char32_t Next(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    // Needs `offset` to be inside the text. It moves on by at least one byte even over an invalid
    // sequence, which is what lets the loops that call this end.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

// Walks from the start, as code points differ in width: in "aéb" index 2 is at byte 3. An index
// past the end gives the size of the text.
std::size_t OffsetOf(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) Next(text, offset);
    return offset;
}

/// Maps one code point to one, so that the length stays as it is.
template <class Mapping>
std::string Mapped(std::string_view text, Mapping mapping) {
    std::u32string codePoints = ToCodePoints(text);
    // A mapping that would need two code points is not made: "ß" stays "ß" in upper case.
    for (char32_t& codePoint : codePoints) codePoint = static_cast<char32_t>(mapping(static_cast<UChar32>(codePoint)));
    return FromCodePoints(codePoints);
}

std::string Folded(std::string_view text) {
    // Folding, unlike lower-casing, also brings the two small forms of the Greek sigma together.
    return Mapped(text, [](UChar32 codePoint) { return u_foldCase(codePoint, U_FOLD_CASE_DEFAULT); });
}

}  // namespace

std::size_t Length(std::string_view text) {
    return ToCodePoints(text).size();
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    // `OffsetOf` stops at the end, so this cannot remove too much. The count then starts from the
    // new beginning: "héllo" from 1 for 2 drops one byte and keeps the three bytes of "él".
    text.remove_prefix(OffsetOf(text, start));
    return std::string(text.substr(0, OffsetOf(text, count)));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) {
        // The append below checks nothing, so surrogates and values above U+10FFFF have to be
        // replaced first. That also keeps each code point within the buffer.
        if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = U'\uFFFD';
        char bytes[U8_MAX_LENGTH];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, codePoint);
        text.append(bytes, length);
    }
    return text;
}

std::string ToValidUtf8(std::string_view text) {
    // Pure ASCII is valid already and is copied without being decoded.
    const bool isAscii = std::all_of(text.begin(), text.end(), [](char byte) { return U8_IS_SINGLE(byte); });
    return isAscii ? std::string(text) : FromCodePoints(ToCodePoints(text));
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsLetterOrDigit(char32_t codePoint) {
    return u_isalnum(static_cast<UChar32>(codePoint));
}

bool IsWordCharacter(char32_t codePoint) {
    return U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_L_MASK | U_GC_ND_MASK | U_GC_MN_MASK | U_GC_PC_MASK);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, u_tolower);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return Folded(left) == Folded(right);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(Folded(text), Folded(part));
}

int Collate(std::string_view left, std::string_view right) {
    UErrorCode status = U_ZERO_ERROR;
    // Built at the first call and shared by later ones. The root locale keeps the order the same
    // whatever language the user has; without a collator the order is that of the bytes.
    static const std::unique_ptr<const icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(left, right, status) : left.compare(right);
}

std::string PluralCategory(std::string_view culture, std::int64_t count, bool ordinal) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(culture), status);
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(locale, ordinal ? UPLURAL_TYPE_ORDINAL : UPLURAL_TYPE_CARDINAL, status));
    // ICU calls do nothing once `status` holds a failure, so one test covers both the language tag
    // and the rules.
    if (U_FAILURE(status) || !rules) return "other";
    std::string category;
    // In English a count of 1 gives "one" and 3 gives "other", but as an ordinal 3 gives "few".
    rules->select(static_cast<double>(count)).toUTF8String(category);
    return category;
}

std::string DecimalText(std::string_view culture, double value, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(culture), status);
    std::string text;
    // ICU's half-up mode rounds by magnitude: with no decimals 2.5 gives "3" and -2.5 gives "-3".
    // A failure at any step, the language tag included, stays in `status` and leads to the
    // `ToText` fallback below.
    icu::number::NumberFormatter::withLocale(U_FAILURE(status) ? icu::Locale::getRoot() : locale)
        .precision(icu::number::Precision::fixedFraction(decimals))
        .roundingMode(UNUM_ROUND_HALFUP)
        .grouping(UNUM_GROUPING_OFF)
        .formatDouble(value, status)
        .toString(status)
        .toUTF8String(text);
    return U_FAILURE(status) ? ToText(value, "F" + std::to_string(decimals)) : text;
}

}  // namespace zelto::Strings
