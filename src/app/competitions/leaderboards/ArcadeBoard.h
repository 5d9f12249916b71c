#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ArcadeLeaderboardItem;
class BoardList;
class Label;
class ScrollView;

/// What the windows of the boards that the backend keeps share: a title, and a list with one row for each name.
class ArcadeBoard : public Component {
public:
    static void Describe(Fields<ArcadeBoard>& layout);

    /// The rows made so far, shown or not.
    std::vector<ArcadeLeaderboardItem*> GetArcadeItems() const;
    /// Null when that name never had a row.
    ArcadeLeaderboardItem* GetArcadeItem(const std::string& userName) const;

protected:
    /// Shows the board of a reply from its top, and answers the entries: from place 1 to the first gap, at most 100.
    std::vector<Json> ShowBoard(const std::string& title, const Json& reply);

private:
    Ref<Label> gameNameText;
    Ref<ScrollView> scrollRect;
    Ref<BoardList> itemContainer;
};

}  // namespace zelto
