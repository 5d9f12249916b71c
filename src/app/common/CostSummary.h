#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"
#include "platform/layout/Template.h"

namespace zelto {

/// States, before the player spends, what it costs and what they hold of each currency, as icons with amounts; the
/// piece `CostSummary`. Every confirmation that spends shows one, so that a price reads the same everywhere. What the
/// player holds follows each read of the player state while it is shown.
class CostSummary final : public Component {
public:
    struct Price {
        std::string currency;
        int amount = 0;
        /// What the player holds of that currency.
        int held = 0;
    };

    static void Describe(Fields<CostSummary>& layout);

    /// Shows the summary, or hides it when there is nothing to pay.
    void Show(const std::vector<Price>& prices);
    /// A price in a currency of the player state.
    static Price PriceIn(std::string currency, int amount);
    /// The prices of a list of {"currency", "amount"} objects, such as a tournament's "cost".
    static std::vector<Price> PricesOf(const Json& costs);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Shows what the player holds now of each currency shown.
    void ShowHeld();

    Ref<Node> costRow, balanceRow;
    Template itemTemplate;
    std::vector<Price> shown;
};

}  // namespace zelto
