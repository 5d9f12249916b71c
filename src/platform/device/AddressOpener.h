#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace zelto {

/// Hands an address to the user's browser, mail or SMS program: `Service<AddressOpener>()`.
class AddressOpener {
public:
    /// Opens http, https, mailto and sms addresses; any other is refused with a warning. Answers whether it was taken.
    bool Open(std::string_view address);

    /// Raised with each address that was taken, as it was given.
    Event<const std::string&> opened;
    /// Raised with each address that was refused, or that the desktop could not open, perhaps a little later.
    Event<const std::string&> failed;

private:
    /// Raises `failed`, and answers false.
    bool Fail(std::string_view address);
};

}  // namespace zelto
