/*
 * Reads the contacts from a JSON file into memory, reports the outcome by event, and serves single
 * entries by index.
 */
#include "platform/device/AddressBook.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"

namespace zelto {

Task<> AddressBook::Load() {
    co_await NextFrame();
    const auto named = Service<Settings>().Path("contactsFile");
    const auto file = named.empty() ? Service<Folders>().data / "contacts.json" : named;
    // A missing default file counts as an empty list and loads 0 contacts. A missing file that the
    // setting names leaves empty text, which is no list, so `failed` is raised.
    const Json list = Json::Parse(Files::ReadText(file).value_or(named.empty() ? "[]" : ""));
    if (!list.IsArray()) co_return failed.Raise(file.string() + " does not hold a list of contacts");

    // Cleared only now, so a failed load keeps the earlier contacts.
    contacts.clear();
    for (const Json& entry : list.Items()) {
        contacts.push_back(
            {entry["firstName"].AsString(), entry["lastName"].AsString(), entry["phoneNumber"].AsString()});
    }
    loaded.Raise(static_cast<int>(contacts.size()));
}

AddressBookEntry AddressBook::At(int index) const {
    // A negative index becomes a huge unsigned number, so one comparison covers both ends.
    return static_cast<std::size_t>(index) < contacts.size() ? contacts[index] : AddressBookEntry();
}

}  // namespace zelto
