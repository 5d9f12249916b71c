#include "platform/core/ObjectEnds.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Json.h"

namespace zelto {
namespace {

constexpr auto kChanges = [] {
    std::array<bool, 256> changes{};
    for (const char c : std::string_view("\"\\{}[]")) changes[static_cast<unsigned char>(c)] = true;
    return changes;
}();

}  // namespace

ObjectEnds::ObjectEnds(std::string_view text) {
    const auto braces = static_cast<std::size_t>(std::ranges::count(text, '{'));
    ends.assign(braces, kBracket);
    tooDeep.assign(braces, false);
    openByOne.assign(braces, false);
    sharers.assign(braces, kBracket);

    // The readings outside a text, inside one, and just after a backslash there, which takes the next character as
    // it is. A reading begins at each brace: with those outside a text there, or on its own.
    Stack outside, inText, escaped;
    Number next = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only a quote, a backslash, a brace or a bracket changes a reading, but for the character that an escaped
        // one takes.
        if (escaped.empty()) {
            while (at < text.size() && !kChanges[static_cast<unsigned char>(text[at])]) ++at;
            if (at == text.size()) break;
        }
        switch (text[at]) {
            case '"':
                // The reading in a text comes out of it; the one outside goes in, where the escaped one stays.
                std::swap(outside, inText);
                std::swap(inText, escaped);
                Join(inText, escaped);
                break;
            case '\\': std::swap(inText, escaped); break;
            case '{':
                Push(outside, next++);
                Join(inText, escaped);
                break;
            case '[':
                if (!outside.empty()) Push(outside, kBracket);
                Join(inText, escaped);
                break;
            case '}':
            case ']':
                Close(outside, at + 1);
                Join(inText, escaped);
                break;
            default: Join(inText, escaped);
        }
    }
    if (!outside.empty()) ForEach(outside.back(), [this](Number brace) { openByOne[brace] = true; });
}

std::size_t ObjectEnds::End(std::size_t number) const {
    return ends[number] == kBracket ? kNone : ends[number];
}

std::vector<std::size_t> ObjectEnds::OpenAt(std::string_view text, std::size_t begin, std::size_t number,
                                            std::size_t stop) {
    constexpr std::size_t kList = kNone;
    std::vector<std::size_t> open;
    bool isInText = false, isEscaped = false;
    for (std::size_t at = begin; at < stop && at < text.size(); ++at) {
        const char c = text[at];
        const std::size_t brace = c == '{' ? number++ : kList;  // Each brace counts, in a text or not.
        if (isEscaped) {
            isEscaped = false;
        } else if (isInText) {
            isEscaped = c == '\\';
            isInText = c != '"';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '{' || c == '[') {
            open.push_back(brace);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
            if (open.empty()) break;
        }
    }
    std::erase(open, kList);
    return open;
}

void ObjectEnds::Push(Stack& stack, Number entry) {
    stack.push_back(entry);
    // What opens here is the first that the reader of the object this far below does not take.
    constexpr auto kDepth = static_cast<std::size_t>(Json::kMaxDepth);
    if (stack.size() > kDepth)
        ForEach(stack[stack.size() - kDepth - 1], [this](Number brace) { tooDeep[brace] = true; });
}

void ObjectEnds::Close(Stack& stack, std::size_t end) {
    if (stack.empty()) return;
    const Number entry = stack.back();
    stack.pop_back();
    ForEach(entry, [this, end](Number brace) { ends[brace] = static_cast<Number>(end); });
}

void ObjectEnds::Join(Stack& into, Stack& from) {
    if (from.empty()) return;
    if (into.size() < from.size()) std::swap(into, from);
    // Costs the shorter, whose entries it then drops: all joins together cost no more than the pushes.
    for (std::size_t depth = 1; depth <= from.size(); ++depth) {
        Number& kept = into[into.size() - depth];
        const Number joined = from[from.size() - depth];
        if (joined == kBracket) continue;
        if (kept == kBracket) {
            kept = joined;
            continue;
        }
        Number last = joined;
        while (sharers[last] != kBracket) last = sharers[last];
        sharers[last] = sharers[kept];
        sharers[kept] = joined;
    }
    from.clear();
}

template <class Each>
void ObjectEnds::ForEach(Number entry, Each each) const {
    for (Number brace = entry; brace != kBracket; brace = sharers[brace]) each(brace);
}

}  // namespace zelto
