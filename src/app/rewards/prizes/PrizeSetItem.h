#pragma once

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// A row of the backpack: a set's prizes, how many of them the player owns, and its ticket bonus.
class PrizeSetItem final : public Component {
public:
    static void Describe(Fields<PrizeSetItem>& layout);

    /// Reads the inventory and the new marks inside the call; only the icons come later.
    void Init(const Json& prizeSetJson);

    bool Completed() const { return completed; }
    /// The tickets that the set adds to every run once it is completed.
    int TicketBonus() const { return ticketBonus; }

private:
    void AddPrize(const std::string& prizeRef);

    Ref<Label> titleText, ticketBonusUnlockedText, ticketBonusLockedText, countHasPrizesText;
    /// What shows only for a completed set, and only for one that is not.
    std::vector<Ref<Node>> whenCompleted, whenIncomplete;
    Ref<Node> ribbonObject, prizeParent;
    Template prizeItemTemplate;

    bool completed = false;
    int ticketBonus = 0;
};

}  // namespace zelto
