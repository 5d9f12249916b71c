#pragma once

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace zelto {

/// Starts crash reporting and, while enabled, forwards the log to it: errors as recorded exceptions, the rest as lines.
/// What is logged before the client is ready is dropped.
class CrashlyticsInit final : public Component {
private:
    void Start() override { SetUp(); }
    void OnEnable() override;
    void OnDisable() override;

    Task<> SetUp();
    void OnLogMessageReceived(LogLevel level, const std::string& condition) const;

    bool initialized = false;
};

}  // namespace zelto
