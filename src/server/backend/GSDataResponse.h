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
    /// Which of this run's events it answers, counted as they leave (`GamesparksManager::EventsSent`); a resend under a
    /// new sign-in counts as it leaves. 0 for a reply that no event of this run had.
    int order = 0;
};

}  // namespace zelto
