/*
 * Sends a probe every `span` seconds and raises an event only when the results flip the status.
 */
#include "server/ConnectionProxy.h"

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/rest/RestRequest.h"

namespace zelto {

void ConnectionProxy::Init(float span, int threshold) {
    // Ends the earlier probe loop, which would otherwise run beside the new one.
    StopAllRoutines();
    failures = 0;
    failureThreshold = threshold;
    Probe(span);
}

Routine ConnectionProxy::Probe(float span) {
    const auto answered = [this](const HTTPReply& reply) { OnProbeAnswered(Succeeded(reply)); };
    for (;;) {
        ZeltoBuilder::RestRequest({.url = Service<Settings>().Text("probeUrl")}).OnReply(this, answered).Send();
        co_await Seconds(span);
    }
}

void ConnectionProxy::OnProbeAnswered(bool succeeded) {
    failures = succeeded ? 0 : failures + 1;
    // With a threshold of 3, two failures keep an online status and the third ends it; only a
    // success restores it.
    const bool isOnline = succeeded || (status && failures < failureThreshold);
    if (isOnline == status) return;
    status = isOnline;
    (isOnline ? onConnectionRestore : onConnectionLost).Raise();
}

}  // namespace zelto
