/*
 * Runs the fullscreen ad cycle against a simulated network: start up, load, show, load the next.
 * The over event is what a caller waits for, so it has to come whether or not an ad could be
 * shown.
 */
#include "app/services/AdsManager.h"

#include "platform/core/Settings.h"
#include "support/Reports.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using AdsManagerTest = RuntimeTest;

TEST_F(AdsManagerTest, KeepsAnAdInStockAndNeverLeavesACallerWaiting) {
    ExpectError("Loading fullscreen ads started");
    Service<Settings>().Set("abValues.AdvertisementVersion", 1);
    AdsManager& ads = AdsManager::I();
    int over = 0;
    ads.onAdvertisementShowed.Subscribe(this, [&] { ++over; });
    ads.InitAdsNetwork();
    ASSERT_TRUE(RunUntil([&] { return ads.AdsEnabled(); }));
    ads.ShowFullScreenAd();
    EXPECT_EQ(over, 1) << "None is loaded yet";

    for (const int shown : {1, 2}) {
        RunFor(6);
        ads.ShowFullScreenAd();
        // With an ad in stock the event is held back until the ad is over, so the count must not
        // have moved yet. The second round proves that another ad was loaded after the first.
        EXPECT_EQ(over, shown);
        EXPECT_TRUE(RunUntil([&] { return over == shown + 1; }));
    }
}

TEST_F(AdsManagerTest, AFailedLoadIsReportedAndTriedAgainAfterFiveSeconds) {
    ExpectError("Loading fullscreen ads started");
    Service<Settings>().Set("abValues.AdvertisementVersion", 1);
    Service<Settings>().Set("adsAvailable", false);
    AdsManager::I().InitAdsNetwork();
    AdsManager::I().InitAdsNetwork();
    RunFor(11);

    // Starting the network twice initialises it once. Otherwise the number of failures reported
    // within these eleven seconds would not be two.
    EXPECT_EQ(Reports("advertising", "Initialize").size(), 1u);
    const std::vector<Json> events = Reports("analytics", "Track");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"].AsString(), "Ads show failed");
    EXPECT_EQ(events[0]["properties"]["Mediator"].AsString(), "InterstitialNetwork");
}

}  // namespace
}  // namespace zelto
