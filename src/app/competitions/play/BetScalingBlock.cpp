/*
 * Lets the player choose the bet tier for the next stage run and shows its cost and ticket
 * multiplier. The choice lives in UserData, not in the block, and starts again at tier 1 on each
 * Init. Level changes, steps and changes of the kept entries all end in UpdateUI, which redraws
 * the block and raises onBetUpdated for its owner. Init has to come first, as it loads the tiers
 * and the stage that the rest reads.
 */
#include "app/competitions/play/BetScalingBlock.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/paid/EntryRoads.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {

void BetScalingBlock::Describe(Fields<BetScalingBlock>& layout) {
    layout.Required("btnBetDonw", &BetScalingBlock::btnBetDonw);
    layout.Required("btnBetUp", &BetScalingBlock::btnBetUp);
    layout.Required("costItem", &BetScalingBlock::costItem);
    layout.Required("betWinValue", &BetScalingBlock::betWinValue);
    layout.Optional("lockedHint", &BetScalingBlock::lockedHint);
    layout.Optional("lockedHintText", &BetScalingBlock::lockedHintText);
    layout.Optional("paidMark", &BetScalingBlock::paidMark);
    layout.Optional("paidHint", &BetScalingBlock::paidHint);
}

void BetScalingBlock::OnCreate() {
    btnBetUp->onClick.Subscribe(this, &BetScalingBlock::OnBetUpClick);
    btnBetDonw->onClick.Subscribe(this, &BetScalingBlock::OnBetDownCLick);
}

void BetScalingBlock::OnEnable() {
    ShowFlourish(false);
    EntryRoads::FollowKept(this, [this] { UpdateUI(); });
}

void BetScalingBlock::OnDisable() {
    EntryRoads::StopFollowingKept(this);
}

void BetScalingBlock::Init(std::string stage) {
    stageRef = std::move(stage);
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    UserData::I().currentBetTier = 1;
    betTierJsons = config.Document(GamesparksConfigUpdater::Kind::BetScaling)["betTiers"];
    // Comes last, because its UpdateUI needs the stage, the chosen tier and the tier list set
    // above.
    ReadLevel(config.GetUserLevel());
}

// The last tier that the level unlocks wins, so the list has to be in ascending order. With tiers
// opening at levels 1, 5 and 10, level 7 gives a highest tier of 2.
void BetScalingBlock::ReadLevel(int playerLevel) {
    level = playerLevel;
    for (const Json& tier : betTierJsons.Items()) {
        if (tier["unlockedAtLevel"].AsInt() <= level) maxBetTier = tier["betTier"].AsInt();
    }
    UpdateUI();
}

void BetScalingBlock::UpdateUI() {
    const int chosen = UserData::I().currentBetTier;
    btnBetDonw->SetInteractable(chosen > 1);
    btnBetUp->SetInteractable(chosen < maxBetTier);
    const bool isPaid = IsPaid();
    costItem->SetActive(!isPaid);
    if (paidMark) paidMark->SetActive(isPaid);
    if (paidHint) paidHint->SetActive(isPaid);
    ShowLockedHint(chosen, isPaid);

    const Json tier = betTierJsons[chosen - 1];
    // With no such tier in the document, the cost and multiplier stay as they were and nobody is
    // notified.
    if (!tier.IsObject()) return;
    const std::string currency = tier["costType"]["currency"].AsString();
    const int amount = tier["costType"]["amount"].AsInt();
    costItem->Init(currency, amount);
    betWinValue->SetText(Localization::GetMultiplierString(tier["ticketMultiplier"].AsDouble()));
    // Raised on every redraw and not just for a new bet, since listeners also depend on IsPaid,
    // which can change while the bet stays the same.
    onBetUpdated.Raise(currency, amount);
}

// An entry is kept for one stage and one tier, so stepping the bet can turn a paid run into an
// unpaid one. Before Init there is no stage to ask about.
bool BetScalingBlock::IsPaid() const {
    return !stageRef.empty() && EntryRoads::HasUnused(EntryRoads::kStageEntry,
                                                      EntryRoads::StageEntry(stageRef, UserData::I().currentBetTier));
}

void BetScalingBlock::ShowLockedHint(int chosen, bool isPaid) {
    if (!lockedHint || !lockedHintText) return;
    // Tiers count from 1, so the chosen number is the index of the tier after it. At the top tier
    // there is none, and the 0 below keeps the hint hidden.
    const Json next = betTierJsons[chosen];
    const int opensAt = next.IsObject() ? next["unlockedAtLevel"].AsInt() : 0;
    // The paid run says more than the next tier's level, in the same place.
    const bool locked = !isPaid && chosen >= maxBetTier && opensAt > level;
    lockedHint->SetActive(locked);
    if (locked) lockedHintText->SetText(Format(Localization::GetString("lbl_bet_opens_at_level"), opensAt));
}

void BetScalingBlock::Step(int tiers) {
    int& chosen = UserData::I().currentBetTier;
    // The lower bound is applied last and so holds in any case. At tier 3 of 3 a step up stays at
    // 3, and at tier 1 a step down stays at 1.
    chosen = std::max(std::min(chosen + tiers, maxBetTier), 1);
    // Switches on all direct children, so UpdateUI has to follow to have the last word on what it
    // hides.
    ShowFlourish(true);
    UpdateUI();
}

void BetScalingBlock::ShowFlourish(bool shown) {
    for (Node* child : GetNode().Children()) child->SetActive(shown);
}

}  // namespace zelto
