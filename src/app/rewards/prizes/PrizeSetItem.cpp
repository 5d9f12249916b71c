/*
 * Builds one set's row in the backpack from the prize references in its "prizeReq". Each known
 * reference becomes a tile, and the number owned decides `completed`, which in turn switches the
 * ribbon and the two groups of parts. `Completed` and `TicketBonus` return what the last `Init`
 * worked out, and false and 0 before it.
 */
#include "app/rewards/prizes/PrizeSetItem.h"

#include "app/common/BackpackPrizeUtils.h"
#include "app/rewards/prizes/PrizeItem.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {

void PrizeSetItem::Describe(Fields<PrizeSetItem>& layout) {
    layout.Required("titleText", &PrizeSetItem::titleText);
    layout.Required("ticketBonusUnlockedText", &PrizeSetItem::ticketBonusUnlockedText);
    layout.Required("ticketBonusLockedText", &PrizeSetItem::ticketBonusLockedText);
    layout.Required("countHasPrizesText", &PrizeSetItem::countHasPrizesText);
    layout.Required("whenCompleted", &PrizeSetItem::whenCompleted);
    layout.Required("whenIncomplete", &PrizeSetItem::whenIncomplete);
    layout.Required("ribbonObject", &PrizeSetItem::ribbonObject);
    layout.Required("prizeParent", &PrizeSetItem::prizeParent);
    layout.Required("prizeItemTemplate", &PrizeSetItem::prizeItemTemplate);
}

void PrizeSetItem::Init(const Json& prizeSetJson) {
    // Lets `Init` run again on the same row without doubling its tiles.
    prizeParent->DestroyChildren();
    const std::vector<Json> prizes = prizeSetJson["prizeReq"].Items();
    for (const Json& prize : prizes) AddPrize(prize.AsString());
    // Counts prizes and not copies: three of one prize and none of another make 1 of 2.
    const auto owned = std::ranges::count_if(
        prizes, [](const Json& prize) { return BackpackPrizeUtils::OwnedAmount(prize.AsString()) > 0; });
    // A set that requires nothing is completed, as 0 equals 0. `ssize` is signed like the count,
    // so the comparison mixes no signs.
    completed = owned == std::ssize(prizes);
    ticketBonus = BackpackPrizeUtils::TicketBonusOf(prizeSetJson);

    titleText->SetText(Localization::GetString(prizeSetJson["stringID"].AsString()));
    ticketBonusUnlockedText->SetText(Format(Localization::GetString("lbl_all_ticket_bonus"), ticketBonus));
    ticketBonusLockedText->SetText(Format(Localization::GetString("lbl_ticket_bonus_locked"), ticketBonus));
    // The total is the length of the requirement list, so it includes references that `AddPrize`
    // finds no document for.
    countHasPrizesText->SetText(Format("{0}/{1}", owned, prizes.size()));
    ribbonObject->SetActive(completed);
    for (const Ref<Node>& part : whenCompleted) part->SetActive(completed);
    for (const Ref<Node>& part : whenIncomplete) part->SetActive(!completed);
}

void PrizeSetItem::AddPrize(const std::string& prizeRef) {
    const auto prize = GamesparksConfigUpdater::I().GetPrizeWithPrizeRef(prizeRef);
    // A reference unknown to the configuration gets no tile, yet the set still needs it to be
    // completed.
    if (!prize) return;
    auto& item = prizeItemTemplate.Instantiate<PrizeItem>(*prizeParent);
    item.Init(*prize, Localization::GetString((*prize)["stringID"].AsString()),
              BackpackPrizeUtils::OwnedAmount(prizeRef));
    item.SetFlagNewActive(BackpackPrizeUtils::I().NewPrizes().contains(prizeRef));
    item.LoadIcon(prizeRef);
}

}  // namespace zelto
