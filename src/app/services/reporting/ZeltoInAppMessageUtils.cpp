/*
 * Forwards analytics calls to the client service, with no state of its own. Each function fetches
 * the client anew through one helper, which first makes sure that the activity wrapper exists. The
 * wrapper in turn registers its properties through these same functions, so the two depend on each
 * other.
 */
#include "app/services/reporting/ZeltoInAppMessageUtils.h"

#include "app/services/reporting/ZeltoActivityWrapper.h"
#include "platform/device/Analytics.h"

namespace zelto::ZeltoInAppMessageUtils {
namespace {

/// The wrapper comes first, so that its properties are registered ahead of any call.
Analytics& Client() {
    ZeltoActivityWrapper::Init();
    return Service<Analytics>();
}

}  // namespace

void Flush() {
    Client().Flush();
}

void Identify(const std::string& userID) {
    Client().Identify(userID);
}

void Alias(const std::string& alias) {
    Client().Alias(alias);
}

void Set(const std::string& propertyName, const Json& value) {
    Client().Set(propertyName, value);
}

void SetOnce(const std::string& propertyName, const Json& value) {
    Client().SetOnce(propertyName, value);
}

void Increment(const std::string& propertyName, double value) {
    Client().Increment(propertyName, value);
}

void Track(const std::string& eventName) {
    Client().Track(eventName);
}

// Shares the client's Track with the plain event above; the properties pick the overload.
void TrackMap(const std::string& eventName, const Json& properties) {
    Client().Track(eventName, properties);
}

// ZeltoActivityWrapper calls this from its DoAwake.
void Register(const std::string& propertyName, const Json& value) {
    Client().Register(propertyName, value);
}

void CheckMessages() {
    Client().CheckMessages();
}

void CheckABExperiments() {
    Client().CheckABExperiments();
}

}  // namespace zelto::ZeltoInAppMessageUtils
