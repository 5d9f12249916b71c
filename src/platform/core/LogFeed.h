#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace zelto {

/// The log's forwarding hook: `Service<LogFeed>().written`.
class LogFeed {
public:
    LogFeed();
    ~LogFeed();

    /// Raises `written` for the lines logged since the last call. The frame calls this.
    void Deliver();

    /// Raised on the main thread, once for each line of any thread.
    Event<LogLevel, const std::string&> written;
};

}  // namespace zelto
