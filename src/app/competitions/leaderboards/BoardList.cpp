/*
 * Makes, orders and hides the rows of a list so that only the rows of the given keys show.
 */
#include "app/competitions/leaderboards/BoardList.h"

#include <set>

namespace zelto {

void BoardList::Describe(Fields<BoardList>& layout) {
    layout.Required("itemTemplate", &BoardList::itemTemplate);
    layout.Required("emptyArt", &BoardList::emptyArt);
    layout.Optional("fewRows", &BoardList::fewRows);
}

void BoardList::Arrange(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        Ref<BoardRow>& row = items[key];
        if (!row) row = itemTemplate.Instantiate<BoardRow>(GetNode());
        // Moving each row to the end in turn gives the order of the keys: A, B, A ends as B, A.
        row->GetNode().SetAsLastSibling();
    }
    const std::set<std::string> shown(keys.begin(), keys.end());
    for (const auto& [key, row] : items) row->SetActive(shown.contains(key));

    // Distinct keys are counted, so A, B, A is 2.
    emptyArt->SetActive(std::ssize(shown) <= fewRows);
    emptyArt->SetAsLastSibling();
}

}  // namespace zelto
