/*
 * Answers questions about the app and the device from the settings, with a default where a key may
 * be absent. The device identifier is the exception: unless it is set, it is read from a file in
 * the data folder, or made and written there. The getters read anew at each call, and the check at
 * start-up simply calls them so that a wrong value shows early.
 */
#include "platform/device/Activity.h"

#include <algorithm>

#include "platform/core/Digest.h"
#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/KeptRecords.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/device/Desktop.h"

namespace zelto {
namespace {

// Written as two hexadecimal digits a byte, so an identifier has 32 characters.
constexpr std::size_t kIdentifierBytes = 16;

/// The other optional keys of the device, which the features that read them read as this kind.
constexpr std::string_view kTextKeys[] = {"appsFlyerKey", "packageName", "defaultAvatarUrl", "makerName",
                                          "communityUrl", "socialUrl",   "adUnitId"};
constexpr std::string_view kFlagKeys[] = {"adsAvailable", "trace"};
constexpr std::string_view kPathKeys[] = {"picturesFolder", "contactsFile"};

/// As `UniqueIdentifier` makes one: lower-case hexadecimal digits.
bool IsIdentifier(std::string_view text) {
    return text.size() == 2 * kIdentifierBytes &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The values read here are dropped; the reads matter because a value of the wrong kind makes them
// fail. A key added to the lists above is checked with the rest.
void CheckKindsOfOtherKeys(const Settings& settings) {
    for (const std::string_view key : kTextKeys) settings.Text(key);
    for (const std::string_view key : kFlagKeys) settings.Bool(key);
    for (const std::string_view key : kPathKeys) settings.Path(key);
    if (const Json campaign = settings.Get("attribution"); !campaign.IsMissing() && !campaign.IsObject()) {
        settings.Fail("attribution", "must be an object");
    }
    const Json devices = settings.Get("adTestDevices");
    // An absent list passes, and so does an empty one; a single item that is not a text fails the
    // whole key.
    if (!devices.IsMissing() && !(devices.IsArray() && std::ranges::all_of(devices.Items(), &Json::IsText))) {
        settings.Fail("adTestDevices", "must be a list of texts");
    }
}

}  // namespace

std::string Activity::VersionName() const {
    return Service<Settings>().Text("versionName", "2.2.28");
}

int Activity::VersionCode() const {
    return Service<Settings>().Int("versionCode", 472);
}

std::string Activity::UniqueIdentifier() const {
    // An identifier from the settings wins and is not written to the file, so removing the key
    // brings back the one kept there.
    if (Service<Settings>().Has("deviceId")) return Service<Settings>().RequiredText("deviceId");

    // Not a preference, because it has to outlast their deletion.
    const auto file = Service<Folders>().data / "device-id";
    const DataFolder::KeptText kept = DataFolder::ReadKept(file);
    std::string identifier = kept.text.value_or("");
    if (IsIdentifier(identifier)) return identifier;
    // Whatever was in the file is set aside before a new identifier is written over it. With no
    // file there is neither damage nor text, and nothing to set aside.
    if (!kept.damage.empty()) {
        KeptRecords::SetAside(file, kept.damage);
    } else if (kept.text) {
        KeptRecords::SetAside(file, identifier.empty() ? "it is empty" : "it holds no identifier");
    }
    identifier = Digest::RandomHex(kIdentifierBytes);
    // A failed write is only logged, and the caller still gets the identifier.
    if (!Files::WriteText(file, identifier)) Log::Warning("Cannot write {}", file.string());
    return identifier;
}

std::string Activity::Language() const {
    // The setting comes first, then the language of the desktop session, then "en"; the session is
    // asked only if there is a `Desktop` service.
    const std::string ofSession = FindService<Desktop>() ? Desktop::Language() : "";
    return Service<Settings>().Text("language", ofSession.empty() ? "en" : ofSession);
}

std::string Activity::Currency() const {
    return Service<Settings>().Text("currency", "USD");
}

void Activity::CheckSettings() const {
    VersionName();
    if (VersionCode() < 1) Service<Settings>().Fail("versionCode", "must be a whole number from 1 up");
    // On a first start this also creates the identifier file.
    UniqueIdentifier();
    Language();
    Currency();
    const Json experiments = Service<Settings>().Get("abValues");
    if (!experiments.IsMissing() && !experiments.IsObject()) Service<Settings>().Fail("abValues", "must be an object");
    // Reads each experiment as `ABValue` will later, so one value that is not a whole number is
    // found now.
    for (const auto& [name, value] : experiments.Members()) ABValue(name);
    CheckKindsOfOtherKeys(Service<Settings>());
}

int Activity::ABValue(std::string_view name) const {
    return Service<Settings>().Int("abValues." + std::string(name));
}

}  // namespace zelto
