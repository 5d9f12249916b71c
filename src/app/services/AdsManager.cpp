/*
 * Chooses an advertising network by the A/B version and runs the cycle of full-screen ads. Once
 * the network is ready, an ad is loaded after a delay; closing an ad loads the next at once, and a
 * failed load is tried again after the delay. `adsType` and `isInited` together decide, in
 * `CanUseInterstitial`, whether an ad may be loaded or shown. Listeners of `onAdvertisementShowed`
 * hear of a closed ad, a failed load and a request that found no ad ready.
 */
#include "app/services/AdsManager.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/device/Activity.h"
#include "server/UserData.h"

namespace zelto {
namespace {

constexpr float kLoadDelay = 5;
constexpr const char* kFirstMediation = "first";
constexpr const char* kSecondMediation = "second";

// The version is not the enum's number: 1 gives `InterstitialNetwork`, whose value is 2, and
// anything other than 0 or 1 gives `SecondaryNetwork`.
AdsType NetworkOf(int version) {
    if (version == 0) return AdsType::None;
    return version == 1 ? AdsType::InterstitialNetwork : AdsType::SecondaryNetwork;
}

std::string NameOf(AdsType type) {
    // Indexed by the enum's value, so the order must follow `AdsType`.
    constexpr const char* kNames[] = {"None", "SecondaryNetwork", "InterstitialNetwork"};
    return kNames[static_cast<int>(type)];
}

std::vector<std::string> TestDevices() {
    std::vector<std::string> devices;
    for (const Json& device : Service<Settings>().Get("adTestDevices").Items()) {
        devices.push_back(Strings::ToUpper(device.AsString()));
    }
    return devices;
}

}  // namespace

void AdsManager::InitAdsNetwork() {
    const int version = ZeltoABTweekUtils::GetAdvertisementVersion();
    Log::Info("[AdsManager]: AdsVersion {}", version);
    // The exchange stores the new type and yields the old one, so an unchanged version stops here.
    // As `adsType` starts as `None`, a first version of 0 does too.
    if (std::exchange(adsType, NetworkOf(version)) == NetworkOf(version)) return;

    if (adsType == AdsType::InterstitialNetwork) {
        InitInterstitialNetwork();
    } else if (adsType == AdsType::None) {
        // Makes `CanUseInterstitial` refuse from now on, including for a load that is still
        // waiting out its delay.
        isInited = false;
        Log::Info("[AdsManager]: disabling ads network");
    }
}

Task<> AdsManager::InitInterstitialNetwork() {
    Advertising& advertising = Service<Advertising>();
    const std::string deviceId = Service<Activity>().UniqueIdentifier();
    // Both mediations get their consent before `Initialize`, so that it is in place when the
    // network starts.
    advertising.SetConsent(kFirstMediation, Json::Object({{"consent", true}}));
    advertising.SetConsent(kSecondMediation,
                           Json::Object({{"userId", deviceId}, {"dataProtection", true}, {"consent", "1"}}));
    Log::Info("[AdsManager]: initialization of {}", NameOf(adsType));

    co_await advertising.Initialize();
    // Set only after the wait, so loads and shows asked for in the meantime are refused.
    isInited = true;
    advertising.InitializeMediation(kFirstMediation);
    LoadLater();
}

void AdsManager::LoadLater() {
    CallAfter(kLoadDelay, [this] { LoadFullScreenAd(); });
}

bool AdsManager::CanUseInterstitial(std::string_view verb) const {
    // Only the missing initialization is logged; another network type is refused silently.
    if (!isInited) Log::Error("[AdsManager]: can't {} banner on non-initialized system!", verb);
    return isInited && adsType == AdsType::InterstitialNetwork;
}

void AdsManager::LoadFullScreenAd() {
    // Checked again at each load, since the network may have been switched off during the delay.
    if (!CanUseInterstitial("load")) return;
    Log::Error("[AdsManager]: Loading fullscreen ads started");
    interstitial = std::make_unique<Interstitial>(Service<Settings>().Text("adUnitId"));
    // The handlers are attached before `Load`, so that none of its events can be missed.
    interstitial->loaded.Subscribe(this, &AdsManager::HandleOnAdLoaded);
    interstitial->failedToLoad.Subscribe(this, &AdsManager::HandleOnAdFailedToLoad);
    interstitial->opening.Subscribe(this, &AdsManager::HandleOnAdOpened);
    interstitial->closed.Subscribe(this, &AdsManager::HandleOnAdClosed);
    interstitial->leavingApplication.Subscribe(this, &AdsManager::HandleOnAdLeavingApplication);
    interstitial->Load(TestDevices());
}

void AdsManager::ShowFullScreenAd() {
    if (!CanUseInterstitial("show")) return;
    if (!interstitial || !interstitial->IsLoaded()) {
        Log::Warning("[AdsManager]: requested ad not loaded yet!");
        // Tells listeners that there is nothing to wait for. No load is started here; that is left
        // to the closing and failure handlers.
        return onAdvertisementShowed.Raise();
    }
    MixpanelWrapper::I().OnAdShowAttempt(UserData::I().UserID(), NameOf(adsType), UserData::I().PlatformSignIn());
    interstitial->Show();
}

void AdsManager::HandleOnAdLoaded() {
    Log::Info("[AdsManager]: AdLoaded event received");
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Warning("[AdsManager]: FailedToReceiveAd event received with message: {}", message);
    MixpanelWrapper::I().OnAdShowFailed(UserData::I().UserID(), NameOf(adsType), message,
                                        UserData::I().PlatformSignIn());
    onAdvertisementShowed.Raise();
    // Repeated failures are thus tried again 5 seconds apart, not in a tight loop.
    LoadLater();
}

void AdsManager::HandleOnAdOpened() {
    Log::Info("[AdsManager]: AdOpened event received");
}

void AdsManager::HandleOnAdClosed() {
    Log::Info("[AdsManager]: AdClosed event received");
    MixpanelWrapper::I().OnAdShowSuccess(UserData::I().UserID(), NameOf(adsType), UserData::I().PlatformSignIn());
    onAdvertisementShowed.Raise();
    LoadFullScreenAd();
}

void AdsManager::HandleOnAdLeavingApplication() {
    Log::Info("[AdsManager]: AdLeavingApplication event received");
    MixpanelWrapper::I().OnAdLeavingApplication(UserData::I().UserID(), NameOf(adsType),
                                                UserData::I().PlatformSignIn());
}

}  // namespace zelto
