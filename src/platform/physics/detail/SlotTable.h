#pragma once

#include <cstdint>
#include <vector>

namespace zelto {

/// Finds a slot by a key that is never 0, in one flat table: a step looks up every touching pair, and a table of
/// nodes would cost a trip to memory each time.
class SlotTable {
public:
    using Key = std::uint64_t;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    std::uint32_t Find(Key key) const {
        if (entries.empty()) return kNone;
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (entries[i].key == key) return entries[i].slot;
            if (entries[i].key == 0) return kNone;
        }
    }

    /// `key` must not be in the table yet.
    void Insert(Key key, std::uint32_t slot) {
        if (2 * (count + 1) > entries.size()) Grow();
        std::size_t i = Home(key);
        while (entries[i].key != 0) i = Next(i);
        entries[i] = {key, slot};
        ++count;
    }

    void Erase(Key key) {
        if (entries.empty()) return;
        std::size_t hole = Home(key);
        while (entries[hole].key != key) {
            if (entries[hole].key == 0) return;
            hole = Next(hole);
        }
        // Moves back each later entry of the run that the hole would hide from its home.
        for (std::size_t i = Next(hole); entries[i].key != 0; i = Next(i)) {
            const std::size_t home = Home(entries[i].key);
            const bool reachable = hole <= i ? hole < home && home <= i : hole < home || home <= i;
            if (reachable) continue;
            entries[hole] = entries[i];
            hole = i;
        }
        entries[hole] = {};
        --count;
    }

private:
    struct Entry {
        Key key = 0;
        std::uint32_t slot = kNone;
    };

    std::size_t Home(Key key) const { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift); }
    std::size_t Next(std::size_t i) const { return (i + 1) & (entries.size() - 1); }

    void Grow() {
        std::vector<Entry> old(entries.size() < 64 ? 64 : 2 * entries.size());
        old.swap(entries);
        shift = 64;
        for (std::size_t size = entries.size(); size > 1; size /= 2) --shift;
        count = 0;
        for (const Entry& entry : old) {
            if (entry.key != 0) Insert(entry.key, entry.slot);
        }
    }

    std::vector<Entry> entries;
    std::size_t count = 0;
    int shift = 64;
};

}  // namespace zelto
