#pragma once

#include <string>

/// Exchange rates against the US dollar, fetched at most once a day and kept in the preferences.
namespace zelto::CurrencyManager {

/// Makes the rates available: the stored ones if they are today's (UTC), else by a fetch. A failure changes nothing.
void Setup();
/// Rebuilds the rates from `UserData::CurrenciesJson`.
void ParseCurrencies();

bool RateExists(const std::string& currencyName);
/// The device's currency code if there is a rate for it, else the default.
std::string GetLocalCurrencyName();
/// "USD"
std::string GetDefaultLocalCurrencyName();
float ConvertToLocalCurrency(float usdPrice);

}  // namespace zelto::CurrencyManager
