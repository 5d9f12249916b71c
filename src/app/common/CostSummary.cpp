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
    costRow->DestroyChildren();
    balanceRow->DestroyChildren();
    for (const Price& price : prices) {
        itemTemplate.Instantiate<ArcadeCurrencyItem>(*costRow).Init(price.currency, price.amount);
        itemTemplate.Instantiate<ArcadeCurrencyItem>(*balanceRow).Init(price.currency, price.held);
    }
    GetNode().SetActive(!prices.empty());
}

CostSummary::Price CostSummary::PriceIn(std::string currency, int amount) {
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
