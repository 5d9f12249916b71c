#pragma once

#include <string>

#include "platform/core/Event.h"

namespace zelto {

struct SharedMessage {
    std::string subject;
    /// The heading of the sheet itself.
    std::string title;
    std::string text;
};

/// Lets the user pass a text on: `Service<ShareSheet>()`. On the desktop it puts the text on the clipboard.
class ShareSheet {
public:
    void Share(const SharedMessage& message);

    /// Raised inside `Share`. The desktop shows no sheet, so a listener should tell the user about the clipboard.
    Event<const SharedMessage&> shared;
};

}  // namespace zelto
