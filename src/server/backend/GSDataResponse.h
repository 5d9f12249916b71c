#pragma once

#include <string>

namespace zelto {

/// The reply to a cloud event.
struct GSDataResponse {
    bool success = false;    ///< The reply has no errors.
    std::string json;        ///< The script data, which may come with errors too; empty when there is none.
    std::string errorsJson;  ///< Empty on success.
    /// The backend replied, though perhaps with a refusal. Without a reply the outcome is not known: the backend may
    /// have carried the event out.
    bool answered = false;
    /// The backend answered an earlier event with the same request id, and gave that answer again.
    bool isRepeat = false;
};

}  // namespace zelto
