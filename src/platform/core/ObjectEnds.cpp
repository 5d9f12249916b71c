#include "platform/core/ObjectEnds.h"

#include <algorithm>
#include <array>
#include <numeric>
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
                if (!escaped.empty()) Join(inText, escaped);
                break;
            case '\\': std::swap(inText, escaped); break;
            case '{':
                Push(outside, next++);
                if (!escaped.empty()) Join(inText, escaped);
                break;
            case '[':
                if (!outside.empty()) Push(outside, kBracket);
                if (!escaped.empty()) Join(inText, escaped);
                break;
            case '}':
            case ']':
                Close(outside, at + 1);
                if (!escaped.empty()) Join(inText, escaped);
                break;
            default:
                if (!escaped.empty()) Join(inText, escaped);
        }
    }
    if (!outside.empty()) ForEach(outside.back(), [this](Number brace) { openByOne[brace] = true; });
    for (const Stack* stack : {&outside, &inText, &escaped}) Leave(*stack);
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

void ObjectEnds::Push(Stack& stack, Number brace) {
    stack.push_back({.first = brace});
    // What opens here is the first that the reader of the object this far below does not take.
    constexpr auto kDepth = static_cast<std::size_t>(Json::kMaxDepth);
    if (stack.size() <= kDepth) return;
    Entry& below = stack[stack.size() - kDepth - 1];
    if (!below.isTooDeep && below.first != kBracket) below = EntryOf(kBracket, Splice(DeepOf(below), below.first));
}

void ObjectEnds::Close(Stack& stack, std::size_t end) {
    if (stack.empty()) return;
    const Entry entry = stack.back();
    stack.pop_back();
    ForEach(ShallowOf(entry), [this, end](Number brace) { ends[brace] = static_cast<Number>(end); });
    ForEach(DeepOf(entry), [this, end](Number brace) {
        ends[brace] = static_cast<Number>(end);
        tooDeep[brace] = true;
    });
}

void ObjectEnds::Join(Stack& into, Stack& from) {
    if (into.size() < from.size()) std::swap(into, from);
    // Costs the shorter, whose entries it then drops: all joins together cost no more than the pushes. Two entries
    // join in a step, their rings spliced, the deep with the deep: no chain is walked before its objects close.
    for (std::size_t depth = 1; depth <= from.size(); ++depth) {
        Entry& kept = into[into.size() - depth];
        const Entry& joined = from[from.size() - depth];
        if (joined.first == kBracket) continue;
        const Number deep = Splice(DeepOf(kept), DeepOf(joined));
        kept = EntryOf(Splice(ShallowOf(kept), ShallowOf(joined)), deep);
    }
    from.clear();
}

void ObjectEnds::Leave(const Stack& stack) {
    for (const Entry& entry : stack) ForEach(DeepOf(entry), [this](Number brace) { tooDeep[brace] = true; });
}

ObjectEnds::Number ObjectEnds::DeepOf(const Entry& entry) const {
    if (entry.isTooDeep) return entry.first;
    return entry.first == kBracket || deeper.empty() ? kBracket : deeper[entry.first];
}

ObjectEnds::Number ObjectEnds::ShallowOf(const Entry& entry) const {
    return entry.isTooDeep ? kBracket : entry.first;
}

ObjectEnds::Entry ObjectEnds::EntryOf(Number shallow, Number deep) {
    if (shallow == kBracket) return {.first = deep, .isTooDeep = deep != kBracket};
    if (deep != kBracket && deeper.empty()) deeper.assign(ends.size(), kBracket);
    if (!deeper.empty()) deeper[shallow] = deep;
    return {.first = shallow};
}

ObjectEnds::Number ObjectEnds::Splice(Number one, Number other) {
    if (one == kBracket) return other;
    if (other == kBracket) return one;
    if (sharers.empty()) {
        sharers.resize(ends.size());
        std::iota(sharers.begin(), sharers.end(), Number(0));  // Each a ring of its own.
    }
    std::swap(sharers[one], sharers[other]);  // Two rings become one.
    return one;
}

template <class Each>
void ObjectEnds::ForEach(Number chain, Each each) const {
    if (chain == kBracket) return;
    Number brace = chain;
    do {
        each(brace);
        brace = sharers.empty() ? chain : sharers[brace];
    } while (brace != chain);
}

template <class Each>
void ObjectEnds::ForEach(const Entry& entry, Each each) const {
    ForEach(ShallowOf(entry), each);
    ForEach(DeepOf(entry), each);
}

}  // namespace zelto
