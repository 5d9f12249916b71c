#pragma once

#include <string>

#include "platform/core/Json.h"

/// The road to the analytics client of the activity. Screens report through `MixpanelWrapper`.
namespace zelto::ZeltoInAppMessageUtils {

/// Sends what the client has queued.
void Flush();
/// Names the user to whom later events and profile properties belong.
void Identify(const std::string& userID);
void Alias(const std::string& alias);

/// Profile properties; `SetOnce` keeps the first value.
void Set(const std::string& propertyName, const Json& value);
void SetOnce(const std::string& propertyName, const Json& value);
void Increment(const std::string& propertyName, double value);

void Track(const std::string& eventName);
/// `properties` is an object of texts and numbers.
void TrackMap(const std::string& eventName, const Json& properties);
/// Adds a property to every later event.
void Register(const std::string& propertyName, const Json& value);

void CheckMessages();
void CheckABExperiments();

}  // namespace zelto::ZeltoInAppMessageUtils
