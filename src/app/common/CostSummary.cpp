/*
 * Builds two rows of currency items from one list of prices: what is asked, and what the player
 * holds. The list stays in `shown`, because the second row is rebuilt from it at each user data
 * update, while the first changes only through `Show`.
 */
#include "app/common/CostSummary.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {

void CostSummary::Describe(Fields<CostSummary>& layout) {
    layout.Required("costRow", &CostSummary::costRow);
    layout.Required("balanceRow", &CostSummary::balanceRow);
    layout.Required("itemTemplate", &CostSummary::itemTemplate);
}

void CostSummary::Show(const std::vector<Price>& prices) {
    shown = prices;
    costRow->DestroyChildren();
    for (const Price& price : prices)
        itemTemplate.Instantiate<ArcadeCurrencyItem>(*costRow).Init(price.currency, price.amount);
    // This reads `shown`, which therefore has to be set first.
    ShowHeld();
    GetNode().SetActive(!prices.empty());
}

void CostSummary::ShowHeld() {
    balanceRow->DestroyChildren();
    for (const Price& price : shown)
        itemTemplate.Instantiate<ArcadeCurrencyItem>(*balanceRow).Init(price.currency, price.held);
}

void CostSummary::OnEnable() {
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, [this](const std::string&) {
        // The amount is passed through unchanged; only `held` is taken from the result.
        for (Price& price : shown) price.held = PriceIn(price.currency, price.amount).held;
        ShowHeld();
    });
}

void CostSummary::OnDisable() {
    // `IfInited` gives null when there is no updater, and then there is nothing to unsubscribe
    // from.
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
}

CostSummary::Price CostSummary::PriceIn(std::string currency, int amount) {
    // The balance has to be read before the next line moves `currency` away.
    const int held = GamesparksConfigUpdater::I().GetCurrencyAmount(currency);
    return {.currency = std::move(currency), .amount = amount, .held = held};
}

std::vector<CostSummary::Price> CostSummary::PricesOf(const Json& costs) {
    std::vector<Price> prices;
    for (const Json& cost : costs.Items())
        prices.push_back(PriceIn(cost["currency"].AsString(), cost["amount"].AsInt()));
    return prices;
}

}  // namespace zelto
