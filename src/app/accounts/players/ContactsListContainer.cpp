/*
 * Arranges the phone's contacts in two ways over the same row objects. The folded view puts the
 * rows back in the order they were added; the full view sorts a copy, moves the rows to match and
 * sets a separator with a navigation letter before each new initial. Both remove the old
 * separators first and finish in the base class, whose view change calls back into ApplyFilter
 * here.
 */
#include "app/accounts/players/ContactsListContainer.h"

#include <algorithm>

#include "app/accounts/players/PlayersScreenItem.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressBook.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace zelto {
namespace {

using Item = Ref<PlayersScreenItem>;

constexpr const char* kNoLetter = "#";

const std::string& SortKeyOf(const Item& item) {
    return Strings::IsBlank(item->LastName()) ? item->FirstName() : item->LastName();
}

// Reading the first code point needs a key that is not empty, which rests on AddContact refusing
// blank first names.
std::string LetterOf(const Item& item) {
    const std::string first = Strings::Substring(SortKeyOf(item), 0, 1);
    return Strings::IsLetter(Strings::ToCodePoints(first).at(0)) ? Strings::ToUpper(first) : kNoLetter;
}

// Taking the list by value leaves `listItems` in its added order, which the folded view needs.
std::vector<Item> Alphabetical(std::vector<Item> items) {
    std::ranges::stable_sort(items, [](const Item& left, const Item& right) {
        const int order = Strings::Collate(SortKeyOf(left), SortKeyOf(right));
        // Equal sort keys are decided by first name. Someone without a last name is sorted by the
        // first, so "Bob" stands among the last names under B.
        return (order != 0 ? order : Strings::Collate(left->FirstName(), right->FirstName())) < 0;
    });
    // Names without an initial letter go to the end as one group. Left where collation puts them,
    // they could call for "#" separators in several places.
    std::ranges::stable_partition(items, [](const Item& item) { return LetterOf(item) != kNoLetter; });
    return items;
}

}  // namespace

void ContactsListContainer::Describe(Fields<ContactsListContainer>& layout) {
    layout.Include<PlayersListContainer>();
    layout.Required("separatorTemplate", &ContactsListContainer::separatorTemplate);
    layout.Required("navLetterTemplate", &ContactsListContainer::navLetterTemplate);
    layout.Required("contactsNavColumn", &ContactsListContainer::contactsNavColumn);
    layout.Required("scrollView", &ContactsListContainer::scrollView);
}

void ContactsListContainer::AddContact(const AddressBookEntry& contact) {
    if (Strings::IsBlank(contact.firstName) || Strings::IsBlank(contact.phoneNumber)) return;
    AttachItem().InitFromContact(contact);
}

void ContactsListContainer::MakeFoldedView() {
    RemoveSeparators();
    // Moving each row to the end in turn leaves them all in list order.
    for (const Item& item : listItems) item->GetNode().SetAsLastSibling();
    PlayersListContainer::MakeFoldedView();
}

void ContactsListContainer::MakeFullScreen() {
    RemoveSeparators();
    std::string previousLetter;
    for (const Item& item : Alphabetical(listItems)) {
        const std::string letter = LetterOf(item);
        // The exchange stores the new letter and returns the former one. Adams, Allen and Brown
        // get a separator before Adams and before Brown.
        if (std::exchange(previousLetter, letter) != letter) AddSeparator(letter);
        item->GetNode().SetAsLastSibling();
    }
    // This comes last because it applies an empty filter, and the override shows the letters only
    // if the separators already exist.
    PlayersListContainer::MakeFullScreen();
}

void ContactsListContainer::ApplyFilter(const std::string& filerString) {
    // A search hides the letters, since a separator might be left with no rows below it. In the
    // folded view there are none, so the column is hidden as well.
    const bool showsLetters = !separators.empty() && Strings::IsBlank(filerString);
    for (const auto& separator : separators) separator->SetActive(showsLetters);
    contactsNavColumn->SetActive(showsLetters);
    PlayersListContainer::ApplyFilter(filerString);
}

void ContactsListContainer::AddSeparator(const std::string& letter) {
    Node& separator = separatorTemplate.Instantiate(Rows());
    separator.GetComponentInChildren<Label>()->SetText(letter);
    separators.emplace_back(separator);

    Node& navLetter = navLetterTemplate.Instantiate(*contactsNavColumn);
    navLetter.GetComponent<Label>()->SetText(letter);
    // The handler holds a reference to the separator, so the two have to be removed together, as
    // RemoveSeparators does.
    navLetter.GetComponent<Button>()->onClick.Subscribe(&separator,
                                                        [this, &separator] { ScrollTo(RectTransform::Of(separator)); });
}

void ContactsListContainer::RemoveSeparators() {
    for (const auto& separator : std::exchange(separators, {})) {
        if (separator) separator->DestroyNow();
    }
    contactsNavColumn->DestroyChildren();
}

void ContactsListContainer::ScrollTo(const RectTransform& separator) {
    scrollView->SetVerticalNormalizedPosition(0);  // Coming from below leaves it at the top.
    scrollView->Reveal(separator);
}

}  // namespace zelto
