#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/paid/PaidNotices.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/scene/Task.h"
#include "server/PaidActions.h"

namespace zelto {
class PrizeAppearAnimation;
}

/// Buying a shop item: the check of the balance, the confirmation, the request, and another try after a failure.
///
/// `spinner` is shown from the confirmation until the purchase is made or given up, and no second one starts meanwhile.
/// A purchase is seen through even if its spinner is destroyed.
namespace zelto::ShopPurchase {

/// Adds the road of purchases to `PaidActions`, which books every purchase that is made: its analytics, a life's
/// notification and the player state.
void AddRoads();
/// Buys a shop item once, however often it is tried and across restarts: until the outcome is known, the next purchase
/// of the same item is the same action. When done, the reply holds "purchasedItem".
Task<PaidResult> Purchase(Json product);
/// Calls `onLearnt` once with the outcome of the purchase of `product`, should it be learnt while `owner` lives.
void WhenLearnt(const Tracked& owner, const Json& product, PaidNotices::OnLearnt onLearnt);
/// Whether a press waits for the outcome of its purchase, which its panel is to tell, as after Try again.
bool IsUnderWay();
/// The player walked away from the purchase of `product`, whose outcome is not known: nothing is sent for it unless it
/// is bought again, which is then the same purchase.
void WalkAway(const Json& product);
/// Says of a purchase learnt in the background, such as one that the start sent again, that it went through, one at a
/// time; a box, which nobody has opened, is opened with `animation` once the player has read that. Answers whether
/// there was one.
bool TellLearntElsewhere(const Ref<PrizeAppearAnimation>& animation);
/// Says that a purchase whose outcome was not known went through, with `item`, a reply's "purchasedItem".
void TellMade(const Json& item);
/// The first of the shop document's "shopItems" with that reference.
std::optional<Json> FindProduct(const Json& shop, const std::string& itemRef);
/// "1 Gem", "50 Tokens".
std::string AmountText(int amount, const std::string& currency);
/// The amount that a shop item costs, in those words.
std::string PriceText(const Json& product);
/// What a shop item is called where the store sells it: "Mystery box", "1 LIFE", "50 TOKENS".
std::string ItemName(const Json& product);

void BuyItem(const Json& product, const Ref<Node>& spinner);
/// Ends in the window that opens the box, whose prizes `animation` then presents. `onBought` may be empty.
void BuyBox(const Json& product, const Ref<Node>& spinner, const Ref<PrizeAppearAnimation>& animation,
            const std::function<void()>& onBought = {});

}  // namespace zelto::ShopPurchase
