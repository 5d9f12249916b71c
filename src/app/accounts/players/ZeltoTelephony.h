#pragma once

#include <string>

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/device/AddressBook.h"

namespace zelto {

/// The scene's bridge to the phone's address book.
class ZeltoTelephony final : public LocalSingletonBehaviour<ZeltoTelephony> {
public:
    using NativeAdressBookContact = AddressBookEntry;

    /// One of the two events follows in a later frame.
    void LoadContacts();
    /// One of the contacts last loaded.
    NativeAdressBookContact RequestContact(int index) const;

    /// With the number of contacts.
    Event<int> onContactsLoadedEvent;
    Event<> onContactsErrorEvent;

private:
    void DoAwake() override;
    void OnContactsLoaded(int count);
    void OnContactsError(const std::string& message);
};

}  // namespace zelto
