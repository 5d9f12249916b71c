#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace zelto {

/// Where an install came from, as the attribution service tells it.
struct InstallAttribution {
    std::string afStatus;
    std::string isFb;  ///< A truth value as text.
    std::string fbSource;
    std::string campaign;
    std::string campaignId;
    std::string adset;
    std::string adsetId;
    std::string adGroup;
    std::string adGroupId;
    std::string mediaSource;
    std::string medium;
    std::string content;
    std::string term;
    std::string subCampaign;
    std::string subId1;
    std::string subId2;
    std::string subId3;
    std::string subId4;
    std::string subId5;

    static InstallAttribution FromConversionData(const Json& data);

    /// Keeps it in the preferences until the user is known.
    void Store() const;
    /// Takes a stored one out of the preferences.
    static std::optional<InstallAttribution> TakeStored();

    /// The media source to report: an organic install has none of its own.
    const std::string& ReportedMediaSource() const { return afStatus == "Organic" ? afStatus : mediaSource; }
};

}  // namespace zelto
