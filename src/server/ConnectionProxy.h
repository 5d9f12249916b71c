#pragma once

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"

namespace zelto {

/// Watches whether the device is online by fetching a web page again and again.
class ConnectionProxy final : public GlobalSingletonBehaviour<ConnectionProxy> {
public:
    /// Starts probing afresh, every `span` seconds of game time. `threshold` failures in a row mean offline.
    void Init(float span, int threshold);
    /// True until the probes say otherwise.
    bool Connected() const { return status; }

    Event<> onConnectionLost;
    Event<> onConnectionRestore;

private:
    Routine Probe(float span);
    void OnProbeAnswered(bool succeeded);

    bool status = true;
    int failures = 0;
    int failureThreshold = 1;
};

}  // namespace zelto
