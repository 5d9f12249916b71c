#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Task.h"

namespace zelto {

struct AddressBookEntry {
    std::string firstName;
    std::string lastName;
    /// Several numbers are separated by "||".
    std::string phoneNumber;
};

/// The user's contacts: `Service<AddressBook>()`. On the desktop they are a JSON array of objects with the members of
/// `AddressBookEntry`: the file of the setting "contactsFile", or else contacts.json in the data folder, if there is
/// one.
class AddressBook : public Tracked {
public:
    /// Reads the contacts anew, and raises `loaded` or `failed` in a later frame.
    Task<> Load();
    /// One of the contacts last loaded; an empty one for an index out of range.
    AddressBookEntry At(int index) const;

    /// With the number of contacts.
    Event<int> loaded;
    /// With the reason.
    Event<const std::string&> failed;

private:
    std::vector<AddressBookEntry> contacts;
};

}  // namespace zelto
