/*
 * Fills a tier's row with its range of places and one small item for each reward that is not a
 * message. The tier item creates the prize items from a template, and each of these then fetches
 * its own icon asynchronously. The places and the items are therefore there at once, while icons
 * and amounts follow as they arrive.
 */
#include "app/competitions/tournaments/TournamentTierItem.h"

#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/quests/QuestItemReward.h"
#include "foundation/Localization.h"
#include "foundation/TextUtils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

std::string Ordinal(int place) {
    return Localization::GetOrdinalString("lbl_ordinal", place);
}

}  // namespace

void TournamentTierItem::Describe(Fields<TournamentTierItem>& layout) {
    layout.Required("prizeTemplate", &TournamentTierItem::prizeTemplate);
    layout.Required("prizeContent", &TournamentTierItem::prizeContent);
    layout.Required("tierImage", &TournamentTierItem::tierImage);
    layout.Required("tierStartText", &TournamentTierItem::tierStartText);
    layout.Required("tierEndText", &TournamentTierItem::tierEndText);
    layout.Required("rangeEnd", &TournamentTierItem::rangeEnd);
}

void TournamentTierItem::Init(const Json& rewards, int tierStart, int tierEnd) {
    tierStartText->SetText(Ordinal(tierStart));
    tierEndText->SetText(Ordinal(tierEnd));
    // A tier from 1 to 1 shows only its start, while one from 2 to 5 shows both ends.
    rangeEnd->SetActive(tierEnd != tierStart);
    // Lets `Init` run again on the same row without piling up prizes.
    prizeContent->DestroyChildren();
    for (const Json& reward : rewards.Items()) {
        const std::string currency = reward["currency"].AsString();
        if (ArcadeItemUtils::IsMessage(currency)) continue;
        // The task is not awaited, so one slow icon does not hold up the items after it, and the
        // order on screen stays that of the array.
        prizeTemplate.Instantiate<TournamentTierPrizeItem>(*prizeContent).Init(currency, reward["amount"].AsInt());
    }
}

void TournamentTierItem::SetIcon(SpritePtr sprite) {
    tierImage->SetSprite(std::move(sprite));
}

void TournamentTierPrizeItem::Describe(Fields<TournamentTierPrizeItem>& layout) {
    layout.Required("iconImage", &TournamentTierPrizeItem::iconImage);
    layout.Required("amountText", &TournamentTierPrizeItem::amountText);
}

// `currency` is taken by value because the coroutine can outlast the caller's string, which in
// `TournamentTierItem::Init` lives for one turn of the loop.
Task<> TournamentTierPrizeItem::Init(std::string currency, int amount) {
    const SpritePtr icon = co_await QuestItemReward::GetCurrencyItemAsync(currency);
    iconImage->SetSprite(icon);
    amountText->SetText(TextUtils::ToBigNumberText(amount));
}

}  // namespace zelto
