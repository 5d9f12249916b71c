/*
 * Turns the attribution service's answer into a plain record and keeps it in the preferences until
 * it is taken. One table pairs each key with a member, and reading, storing and taking all loop
 * over it, so a new field needs only a member and a table row. Store and TakeStored must agree on
 * the keys, which the table ensures.
 */
#include "app/services/reporting/InstallAttribution.h"

#include <array>

#include "platform/core/Preferences.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

// The pointer to member lets one loop fill or read any field: for "campaign" it reaches the
// campaign member of whichever record it is applied to.
struct Field {
    const char* key;
    std::string InstallAttribution::*member;
};

/// The preference keys. The conversion data uses the same, but calls "fb_source" "ad_id".
constexpr std::array kFields{
    Field{"af_status", &InstallAttribution::afStatus},
    Field{"is_fb", &InstallAttribution::isFb},
    Field{"fb_source", &InstallAttribution::fbSource},
    Field{"campaign", &InstallAttribution::campaign},
    Field{"campaign_id", &InstallAttribution::campaignId},
    Field{"adset", &InstallAttribution::adset},
    Field{"adset_id", &InstallAttribution::adsetId},
    Field{"adgroup", &InstallAttribution::adGroup},
    Field{"adgroup_id", &InstallAttribution::adGroupId},
    Field{"media_source", &InstallAttribution::mediaSource},
    Field{"medium", &InstallAttribution::medium},
    Field{"content", &InstallAttribution::content},
    Field{"term", &InstallAttribution::term},
    Field{"sub_campaign", &InstallAttribution::subCampaign},
    Field{"sub_id1", &InstallAttribution::subId1},
    Field{"sub_id2", &InstallAttribution::subId2},
    Field{"sub_id3", &InstallAttribution::subId3},
    Field{"sub_id4", &InstallAttribution::subId4},
    Field{"sub_id5", &InstallAttribution::subId5},
};

}  // namespace

InstallAttribution InstallAttribution::FromConversionData(const Json& data) {
    InstallAttribution attribution;
    for (const auto& [key, member] : kFields) attribution.*member = data[key].AsString();
    // This replaces what the loop read under "fb_source", so it must come after the loop.
    attribution.fbSource = data["ad_id"].AsString();
    return attribution;
}

void InstallAttribution::Store() const {
    Preferences& preferences = Service<Preferences>();
    // Empty fields are written too, so "media_source" exists after every store, even for an
    // install without a media source. TakeStored relies on that key.
    for (const auto& [key, member] : kFields) preferences.SetString(key, this->*member);
    preferences.Flush();
}

std::optional<InstallAttribution> InstallAttribution::TakeStored() {
    Preferences& preferences = Service<Preferences>();
    // One key stands for the whole record. As the loop below deletes it with the rest, a second
    // call finds nothing and returns no value.
    if (!preferences.HasKey("media_source")) return std::nullopt;
    InstallAttribution attribution;
    for (const auto& [key, member] : kFields) {
        attribution.*member = preferences.GetString(key);
        preferences.DeleteKey(key);
    }
    // Writes the deletions out at once, so that a record already taken is not found again after a
    // restart.
    preferences.Flush();
    return attribution;
}

}  // namespace zelto
