#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ArcadeCurrencyItem;
class Button;
class Label;

/// Lets the player choose the bet tier of the next arcade run, among those that the level unlocks; the piece
/// `BetSelector`. The choice is `UserData::currentBetTier`.
///
/// The children of its own node are a flourish that shows from the first press on, so its controls lie beside it.
class BetScalingBlock final : public Component {
public:
    static void Describe(Fields<BetScalingBlock>& layout);

    /// Reads the tiers and the player's level, and goes back to tier 1, for the runs of that stage.
    void Init(std::string stageRef);
    /// Opens the tiers of the player's level when it has changed since `Init`, such as after a run; keeps the tier.
    void ReadLevel(int playerLevel);
    /// Shows the chosen tier and raises `onBetUpdated`; without tiers it only disables the buttons. It runs again
    /// whenever an entry of the stage is kept or used.
    void UpdateUI();
    /// Whether an entry at the chosen tier waits for the next run, which it pays: the block then shows no price.
    bool IsPaid() const;

    void OnBetUpClick() { Step(1); }
    void OnBetDownCLick() { Step(-1); }

    /// Tells the chosen tier's cost: a currency code and an amount.
    Event<const std::string&, int> onBetUpdated;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step(int tiers);
    void ShowFlourish(bool shown);
    void ShowLockedHint(int chosen, bool isPaid);

    Ref<Button> btnBetDonw, btnBetUp;
    Ref<ArcadeCurrencyItem> costItem;
    Ref<Label> betWinValue;
    /// Says at which level the next tier opens, while the level holds it back; may be absent.
    Ref<Node> lockedHint;
    Ref<Label> lockedHintText;
    /// Shown in place of the price while the next run is paid; may be absent.
    Ref<Node> paidMark, paidHint;
    std::string stageRef;
    /// In order from tier 1.
    Json betTierJsons;
    int maxBetTier = 1;
    int level = 0;
};

}  // namespace zelto
