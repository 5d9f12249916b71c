/*
 * Keeps a table of rates per US dollar and converts dollar prices with it. `Setup` takes the
 * stored JSON text or fetches a new one, and both ways end in `ParseCurrencies`. While the table
 * is empty, the currency is USD and prices stay unchanged.
 */
#include "server/CurrencyManager.h"

#include <map>

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/device/Activity.h"
#include "server/UserData.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto::CurrencyManager {
namespace {

constexpr const char* kSupportedCurrencies = "USD,GBP,CAD,RUB,INR";

struct Rates {
    /// Units of a currency per US dollar.
    std::map<std::string, float> currencyRates;
};

std::map<std::string, float>& CurrencyRates() {
    return Service<Rates>().currencyRates;
}

Task<> FetchRates() {
    const std::string url =
        Service<Settings>().Text("exchangeRateUrl") + "latest?base=USD&symbols=" + kSupportedCurrencies;
    const HTTPReply reply = co_await BestHTTPAsyncAdapter::Get(url);
    if (!Succeeded(reply) || !reply->DataAsJson()["rates"].IsObject()) co_return;

    UserData& user = UserData::I();
    user.SetCurrenciesJson(reply->DataAsText());
    // Reads back the text stored just above, so it has to come after it.
    ParseCurrencies();
    // Stamped only after a good reply, so a failed fetch does not count as today's.
    user.updateCurrenciesTime = DateTime::UtcNow();
    user.SaveUpdateCurrenciesTime();
}

}  // namespace

void Setup() {
    UserData& user = UserData::I();
    user.LoadUpdateCurrenciesTime();
    // Compares calendar days, not 24 hours: rates from 23:59 UTC are out of date at 00:01.
    if (user.updateCurrenciesTime.Date() == DateTime::UtcNow().Date() && !user.CurrenciesJson().empty()) {
        ParseCurrencies();
    } else {
        // Not awaited: `Setup` may return before the new rates are there.
        FetchRates();
    }
}

void ParseCurrencies() {
    CurrencyRates().clear();
    for (const auto& [code, rate] : Json::Parse(UserData::I().CurrenciesJson())["rates"].Members()) {
        CurrencyRates()[code] = rate.AsFloat();
    }
}

bool RateExists(const std::string& currencyName) {
    return CurrencyRates().contains(currencyName);
}

std::string GetLocalCurrencyName() {
    const std::string local = Service<Activity>().Currency();
    return RateExists(local) ? local : GetDefaultLocalCurrencyName();
}

std::string GetDefaultLocalCurrencyName() {
    return "USD";
}

float ConvertToLocalCurrency(float usdPrice) {
    const std::string local = GetLocalCurrencyName();
    // The default may lack a rate too; without this check `[]` would insert 0 and make the price
    // 0.
    return RateExists(local) ? usdPrice * CurrencyRates()[local] : usdPrice;
}

}  // namespace zelto::CurrencyManager
