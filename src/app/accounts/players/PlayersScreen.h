#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/layout/Fields.h"

namespace zelto {

class ContactsListContainer;
class InputField;
class Label;
class LobbyTileForm;
class OtherPlayersListContainer;
class PlayersListContainer;
class ScrollView;

/// Where the user finds people: the phone's contacts to invite, and the app's players to follow.
///
/// It shows both blocks folded, or one in full (the detailed mode). A search filters the contacts at once, and the
/// players after a pause in typing, when the server has been asked too.
class PlayersScreen final : public Component {
public:
    enum class ContactsBlock { MyContacts = 0, OtherZeltoPlayers = 1 };

    static void Describe(Fields<PlayersScreen>& layout);

    void OnButtonCloseClicked();
    void OnButtonBackClicked();
    void OnButtonSeeMoreClicked(int blockIndex);
    Task<> OnButtonLoadMoreClicked();
    void OnButtonShareClicked();
    void OnButtonFindContactsClicked();
    void OnFilterValueChanged(const std::string& value);
    void OnFilterDone();
    void OnFilterCancelClicked();

private:
    void OnEnable() override;

    /// With no block, the general mode. It empties the search and goes to the top.
    void SetMode(std::optional<ContactsBlock> block);
    bool IsDetailedMode() const { return activeBlock.has_value(); }
    bool Shows(ContactsBlock block) const;
    void ShowFindBanner();
    Task<> LoadFirstPage();
    void OnContactsLoaded(int count);

    Routine DelayedSearch();
    Task<> FilterListsAsync();
    /// While a search is still to come, a block without a match waits for it rather than showing that it is empty.
    void FilterPlayers(bool isSearchPending = false);

    Ref<ContactsListContainer> contacts;
    Ref<OtherPlayersListContainer> players;
    Ref<LobbyTileForm> findBanner;
    Ref<Node> generalSpinner, closeButton, backButton, searchCancelButton;
    Ref<Label> titleLabel;
    Ref<InputField> filerField;
    Ref<ScrollView> allScroll;

    /// The block that is shown in full.
    std::optional<ContactsBlock> activeBlock;
    std::string filerString;
    /// A search text is being edited.
    bool filteringEnabled = false;
    Routine searchDelayCoroutine;
    Task<> listSearch, pageLoad, bannerLoad;
};

}  // namespace zelto
