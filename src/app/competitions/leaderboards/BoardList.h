#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/competitions/leaderboards/BoardRow.h"
#include "platform/layout/Template.h"
#include "platform/scene/Node.h"

namespace zelto {

/// The rows of one list, each kept under its player's key. A row is made once and reused by every later showing.
class BoardList final : public Component {
public:
    static void Describe(Fields<BoardList>& layout);

    /// Shows the rows of `keys` in that order, hides all others, and answers the row of each key.
    /// A key that comes twice has one row, in its later place.
    template <class Row>
    std::vector<Row*> Show(const std::vector<std::string>& keys) {
        Arrange(keys);
        std::vector<Row*> shown;
        for (const std::string& key : keys) shown.push_back(GetItem<Row>(key));
        return shown;
    }

    /// The row of that key, shown or not; null when it never had one.
    template <class Row>
    Row* GetItem(const std::string& key) const {
        const auto found = items.find(key);
        return found == items.end() ? nullptr : dynamic_cast<Row*>(found->second.Get());
    }

    /// All rows, shown or not.
    template <class Row>
    std::vector<Row*> GetItems() const {
        return GetNode().GetComponentsInChildren<Row>(Search::IncludeInactive);
    }

private:
    void Arrange(const std::vector<std::string>& keys);

    Template itemTemplate;
    /// What stands in for a short list: it shows while there are at most `fewRows`.
    Ref<Node> emptyArt;
    int fewRows = 0;

    std::map<std::string, Ref<BoardRow>> items;
};

}  // namespace zelto
