/*
 * Drives the connection monitor and the currency rates against a sandbox server. Injected probe
 * faults change the proxy's state, which its events pass to the test. The currency tests set the
 * date, run Setup again and read the fetch count and the rates.
 */
#include "platform/core/Settings.h"
#include "server/ConnectionProxy.h"
#include "server/CurrencyManager.h"
#include "server/UserData.h"
#include "support/server/BadReplies.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using ConnectionProxyTest = SandboxTest;

TEST_F(ConnectionProxyTest, GoesOfflineAtTheThresholdAndBackWithOneSuccess) {
    ConnectionProxy& proxy = ConnectionProxy::I();
    std::string events;
    proxy.onConnectionLost.Subscribe(this, [&] { events += "lost "; });
    proxy.onConnectionRestore.Subscribe(this, [&] { events += "restored "; });
    // The first probe passes and the next four fail. With probes at 0, 2, 4, 6 and 8 seconds the
    // third failure comes at 6, so the proxy is still connected at 5 but not at 9.
    server.Inject({.pattern = "/probe", .skip = 1, .times = 4});

    proxy.Init(2, 3);
    RunFor(5);
    EXPECT_TRUE(proxy.Connected());
    RunFor(4);
    EXPECT_FALSE(proxy.Connected());
    RunFor(4);
    EXPECT_TRUE(proxy.Connected());
    EXPECT_EQ(events, "lost restored ");

    const int before = server.Count("/probe");
    // Init again replaces the running schedule: probes at 0 and 2 seconds make two, and a leftover
    // timer would add more.
    proxy.Init(2, 1);
    RunFor(3);
    EXPECT_EQ(server.Count("/probe"), before + 2);
}

class CurrencyManagerTest : public SandboxTest {
protected:
    void SetUpOn(int month, int day, int hour) {
        TestClock().SetUtc(UtcTime(std::chrono::seconds(DateTime(2024, month, day, hour).UnixSeconds())));
        CurrencyManager::Setup();
        Settle();
    }
};

TEST_F(CurrencyManagerTest, RatesAreFetchedOncePerDate) {
    AnswerNext("/rates/", R"({"rates": {"USD": 1, "GBP": 0.8}})");
    SetUpOn(3, 3, 1);
    EXPECT_EQ(LastRequest().target, "/rates/latest?base=USD&symbols=USD,GBP,CAD,RUB,INR");

    RestartRuntime();
    SetUpOn(3, 3, 23);
    EXPECT_EQ(server.Count("/rates/"), 1);
    Service<Settings>().Set("currency", "GBP");
    EXPECT_FLOAT_EQ(CurrencyManager::ConvertToLocalCurrency(2), 1.6f);
    // A currency without a rate falls back to USD, so 2 stays 2.
    Service<Settings>().Set("currency", "JPY");
    EXPECT_EQ(CurrencyManager::GetLocalCurrencyName(), "USD");
    EXPECT_FLOAT_EQ(CurrencyManager::ConvertToLocalCurrency(2), 2);

    // Same day number, other month: the whole date has to differ, not just the day.
    SetUpOn(4, 3, 1);
    EXPECT_EQ(server.Count("/rates/"), 2);
}

TEST_F(CurrencyManagerTest, AFailedFetchKeepsTheRates) {
    SetUpOn(3, 3, 1);
    const std::string stored = UserData::I().CurrenciesJson();
    // The stored date stays on the 3rd after a failure, so each pass on the 4th fetches again.
    for (const sandbox::Fault& fault : BadReplies("/rates/")) {
        server.Inject(fault);
        SetUpOn(3, 4, 1);
        server.ClearFaults();
        EXPECT_EQ(UserData::I().CurrenciesJson(), stored);
        EXPECT_EQ(UserData::I().updateCurrenciesTime.Day(), 3);
        EXPECT_TRUE(CurrencyManager::RateExists("INR"));
    }
}

}  // namespace
}  // namespace zelto
