#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// A row of the history: one competition.
class GameHistoryItem final : public Component {
public:
    static void Describe(Fields<GameHistoryItem>& layout);

    /// `win` is in dollars.
    void Init(const std::string& name, float win);

private:
    Ref<Label> nameText, winText;
};

/// The competitions that the player took part in, the latest first, a page at a time. It reads them when first shown,
/// and returns to its first page at every showing.
class GameHistoryList final : public Component {
public:
    static constexpr std::size_t kItemsAtTime = 7;

    static void Describe(Fields<GameHistoryList>& layout);

private:
    void OnCreate() override;
    void OnEnable() override { ShowRows(kItemsAtTime); }
    void OnButtonLoadMoreClicked() { ShowRows(shownCount + kItemsAtTime); }
    void ShowRows(std::size_t count);

    Ref<Label> gamesPlayedText, winningsText;
    Ref<Node> container, loadMoreButton, noHistoryText;
    Template itemTemplate;

    std::vector<Json> games;
    /// Rows are made as they are first shown.
    std::vector<Ref<GameHistoryItem>> items;
    std::size_t shownCount = 0;
};

}  // namespace zelto
