#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zelto {

/// Where each object of a JSON text that may be damaged ends, found in one pass. An object is read from its opening
/// brace as if nothing came before it, so a quote that damage lost before it costs it nothing: read from one brace a
/// stretch may be text, and from another the same stretch may be structure. Readings that reach the same state at the
/// same place go on alike from there, so at most three are followed at a time. Braces and brackets count alike, as
/// they do for a reading that only looks for the end.
class ObjectEnds {
public:
    static constexpr std::size_t kNone = std::string_view::npos;

    /// `text` must be shorter than 2 GB.
    explicit ObjectEnds(std::string_view text);

    /// Of the opening braces in the order of the text, the `number`th (from 0): one past its closing brace, or `kNone`
    /// when the text ends first.
    std::size_t End(std::size_t number) const;
    std::size_t Count() const { return ends.size(); }
    /// Whether that object nests objects and lists deeper than `Json::kMaxDepth`, which does not parse.
    bool IsTooDeep(std::size_t number) const { return tooDeep[number]; }
    /// Whether that object is one that the text ends in, left open by exactly one closing brace and not in a text:
    /// such as the last record of a list that a cut ends.
    bool IsOpenByOne(std::size_t number) const { return openByOne[number]; }

    /// The objects that the one beginning at the `number`th brace, at `begin`, holds open at `stop`: those that its
    /// reading began before `stop` and had not closed by then. Costs the length of the stretch.
    static std::vector<std::size_t> OpenAt(std::string_view text, std::size_t begin, std::size_t number,
                                           std::size_t stop);

private:
    using Number = std::uint32_t;
    /// A list on a stack of open objects; no chain.
    static constexpr Number kBracket = (Number(1) << 31) - 1;
    /// The objects that close together, which several readings that came together began. Each chain is a ring in
    /// `sharers`, so that two join by swapping one link each. Small, for a text of braces stacks millions of them.
    struct Entry {
        /// One of the chain, or `kBracket` for none.
        Number first : 31 = kBracket;
        /// Whether all of the chain nests too deep. Where only some do, `first` is of those that do not, and
        /// `deeper` holds one of the others.
        Number isTooDeep : 1 = false;
    };
    /// Objects left open by the readings that share one state, innermost last.
    using Stack = std::vector<Entry>;

    void Push(Stack& stack, Number brace);
    void Close(Stack& stack, std::size_t end);
    /// Joins two sets of readings that have come to one state, `from` being some: it closes what `into` closes, from
    /// the innermost.
    void Join(Stack& into, Stack& from);
    /// Notes the depth of the objects that the text leaves open.
    void Leave(const Stack& stack);

    /// The chains of an entry: of the objects that nest too deep, and of the others; `kBracket` for none.
    Number DeepOf(const Entry& entry) const;
    Number ShallowOf(const Entry& entry) const;
    Entry EntryOf(Number shallow, Number deep);
    /// One chain of the two, either of which may be none.
    Number Splice(Number one, Number other);
    template <class Each>
    void ForEach(Number chain, Each each) const;
    template <class Each>
    void ForEach(const Entry& entry, Each each) const;

    std::vector<Number> ends;
    std::vector<bool> tooDeep;
    std::vector<bool> openByOne;
    /// For each brace, the next of its ring; made when readings first join.
    std::vector<Number> sharers;
    /// For a brace that is `first` of an entry that is not too deep as a whole, one of its chain's objects that
    /// are, or `kBracket`; made when they first come together.
    std::vector<Number> deeper;
};

}  // namespace zelto
