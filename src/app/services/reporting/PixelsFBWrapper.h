#pragma once

#include <string>

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto {

/// Reports app starts and registrations to the web tracking pixel. Nothing is read back or sent again.
class PixelsFBWrapper final : public GlobalSingletonBehaviour<PixelsFBWrapper> {
public:
    void OnAppStart();
    /// The user's id is not sent.
    void OnSignupSuccess(const std::string& userID);
};

}  // namespace zelto
