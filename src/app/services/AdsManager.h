#pragma once

#include <memory>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/device/Advertising.h"

namespace zelto {

enum class AdsType { None = 0, SecondaryNetwork = 1, InterstitialNetwork = 2 };

/// Sets up the advertising network that the A/B values choose, and keeps one full-screen ad in stock.
class AdsManager final : public GlobalSingletonBehaviour<AdsManager> {
public:
    AdsType Type() const { return adsType; }
    /// True once the network has reported that it is ready.
    bool AdsEnabled() const { return isInited; }

    /// Changes nothing while the A/B value stays the same.
    void InitAdsNetwork();
    void LoadFullScreenAd();
    void ShowFullScreenAd();

    /// Raised when a full-screen ad is over, or there is none to show.
    Event<> onAdvertisementShowed;

private:
    Task<> InitInterstitialNetwork();
    void LoadLater();
    bool CanUseInterstitial(std::string_view verb) const;

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    AdsType adsType = AdsType::None;
    bool isInited = false;
    std::unique_ptr<Interstitial> interstitial;
};

}  // namespace zelto
