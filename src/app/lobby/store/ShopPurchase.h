#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

namespace zelto {
class PrizeAppearAnimation;
}

/// Buying a shop item: the check of the balance, the confirmation, the request, and another try after a failure.
///
/// `spinner` is shown from the confirmation until the purchase is made or given up, and no second one starts meanwhile.
/// A purchase is seen through even if its spinner is destroyed.
namespace zelto::ShopPurchase {

/// The first of the shop document's "shopItems" with that reference.
std::optional<Json> FindProduct(const Json& shop, const std::string& itemRef);
/// "1 Gem", "50 Tokens".
std::string AmountText(int amount, const std::string& currency);
/// The amount that a shop item costs, in those words.
std::string PriceText(const Json& product);

void BuyItem(const Json& product, const Ref<Node>& spinner);
/// Ends in the window that opens the box, whose prizes `animation` then presents. `onBought` may be empty.
void BuyBox(const Json& product, const Ref<Node>& spinner, const Ref<PrizeAppearAnimation>& animation,
            const std::function<void()>& onBought = {});

}  // namespace zelto::ShopPurchase
