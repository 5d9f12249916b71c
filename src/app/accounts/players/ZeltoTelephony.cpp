/*
 * Passes load requests to the address book service and its outcomes back to the screen's listeners
 * as two events.
 */
#include "app/accounts/players/ZeltoTelephony.h"

#include "platform/core/Log.h"

namespace zelto {

void ZeltoTelephony::LoadContacts() {
    Service<AddressBook>().Load();
}

ZeltoTelephony::NativeAdressBookContact ZeltoTelephony::RequestContact(int index) const {
    return Service<AddressBook>().At(index);
}

// Subscribing on awake means that the outcome of any later load is passed on.
void ZeltoTelephony::DoAwake() {
    Service<AddressBook>().loaded.Subscribe(this, &ZeltoTelephony::OnContactsLoaded);
    Service<AddressBook>().failed.Subscribe(this, &ZeltoTelephony::OnContactsError);
}

void ZeltoTelephony::OnContactsLoaded(int count) {
    Log::Info("[ZeltoTelephony]: contacts loaded, count: {}", count);
    onContactsLoadedEvent.Raise(count);
}

void ZeltoTelephony::OnContactsError(const std::string& message) {
    Log::Error("[ZeltoTelephony]: contacts error {}", message);
    // The message goes only to the log; listeners learn no more than that the load failed.
    onContactsErrorEvent.Raise();
}

}  // namespace zelto
