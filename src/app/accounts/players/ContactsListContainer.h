#pragma once

#include "app/accounts/players/PlayersListContainer.h"

namespace zelto {

class ScrollView;
struct AddressBookEntry;

/// The block of the phone's contacts: folded in the address book's order, in full by letter.
class ContactsListContainer final : public PlayersListContainer {
public:
    static void Describe(Fields<ContactsListContainer>& layout);

    /// Passes over a contact without a first name or without a number.
    void AddContact(const AddressBookEntry& contact);

    void MakeFoldedView() override;
    void MakeFullScreen() override;
    void ApplyFilter(const std::string& filerString) override;

private:
    void AddSeparator(const std::string& letter);
    void RemoveSeparators();
    void ScrollTo(const RectTransform& separator);

    Template separatorTemplate, navLetterTemplate;
    /// Holds a letter for each separator, which scrolls to it.
    Ref<Node> contactsNavColumn;
    Ref<ScrollView> scrollView;

    std::vector<Ref<Node>> separators;
};

}  // namespace zelto
