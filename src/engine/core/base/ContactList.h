#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Node.h"

namespace zelto {

/// A set of nodes that is quick to ask and keeps its memory. Destroyed nodes count as absent.
class ContactList {
public:
    bool Contains(const Node& node) const {
        const auto place = PlaceOf(entries, node);
        return place != entries.end() && place->node == &node;
    }

    void Add(Node& node) {
        const auto place = PlaceOf(entries, node);
        if (place != entries.end() && place->address == &node) {
            place->node = node;
        } else {
            entries.insert(place, {&node, node});
        }
    }

    void Remove(const Node& node) {
        const auto place = PlaceOf(entries, node);
        if (place != entries.end() && place->address == &node) entries.erase(place);
    }

    void Clear() { entries.clear(); }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : entries) {
            if (entry.node) visit(*entry.node);
        }
    }

private:
    struct Entry {
        /// What the list is sorted by; it outlasts the node.
        const Node* address;
        Ref<Node> node;
    };

    template <class Entries>
    static auto PlaceOf(Entries& entries, const Node& node) -> decltype(entries.begin()) {
        return std::ranges::lower_bound(entries, &node, std::less(), &Entry::address);
    }

    std::vector<Entry> entries;
};

}  // namespace zelto
