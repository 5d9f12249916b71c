#pragma once

#include <string>
#include <vector>

#include "platform/layout/Fields.h"
#include "platform/layout/Template.h"

namespace zelto {

class Label;
class PlayersScreenItem;
class RectTransform;

/// A block of the players screen: folded to its first rows under a header, or in full. Its height is its layout's.
class PlayersListContainer : public Component {
public:
    static constexpr int MAX_DISPLAY_IN_GENERAL_SCREEN = 5;

    static void Describe(Fields<PlayersListContainer>& layout);

    std::string HeaderText() const;
    int ItemsCount() const { return static_cast<int>(listItems.size()); }
    /// The rows that passed the last filter.
    int EnabledItemsCount() const { return enabledItemsCount; }

    /// While it waits for players it shows no rows and no buttons.
    bool SearchMode() const { return searchMode; }
    void SetSearchMode(bool value);

    /// These two show the block without a filter, and end the search mode.
    virtual void MakeFoldedView();
    virtual void MakeFullScreen();
    void Hide() { SetActive(false); }

    /// Shows the rows that match; when it is folded, only the first of them.
    virtual void ApplyFilter(const std::string& filerString);
    void DeleteAllItems();

protected:
    /// Makes a row after the others. It is hidden until the next filter.
    PlayersScreenItem& AttachItem();
    /// The parent of the rows.
    Node& Rows() const { return *rows; }

    std::vector<Ref<PlayersScreenItem>> listItems;

private:
    void OnEnable() override;
    void MakeView(bool full);
    void ShowButtons();

    std::string headerLocaleKey;
    Template itemTemplate;
    Ref<Label> header;
    /// A block that has all its rows from the start has no `loadMoreButton`.
    Ref<Node> rows, seeMoreButton, loadMoreButton, loadingBanner;
    Ref<RectTransform> emptyResultBanner;
    float foldedBannerHeight = 300;

    int enabledItemsCount = 0;
    bool maximized = false;
    bool searchMode = false;
    bool isFiltered = false;
};

}  // namespace zelto
