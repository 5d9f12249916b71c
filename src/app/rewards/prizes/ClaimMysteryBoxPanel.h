#pragma once

#include <string>
#include <vector>

#include "app/paid/BoughtBoxPanel.h"
#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Button;
class ClipPlayer;
class PrizeAppearAnimation;

/// Shows a box just bought. Its one button first opens the box, whose contents appear one by one, and then collects
/// them: the prizes fly to the backpack, and a set that they complete is celebrated.
class ClaimMysteryBoxPanel final : public BoughtBoxPanel {
public:
    static void Describe(Fields<ClaimMysteryBoxPanel>& layout);
    /// Copies of the prize documents, one for each "prizeRef", with an "amount" that counts the repeats in.
    static std::vector<Json> MergePrizes(const Json& prizes);

    void Init(const Json& rewards, const Json& prizeRewards, Ref<PrizeAppearAnimation> animation) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnButtonOKClick();
    /// Then shakes the box now and again.
    Routine WaitForBoxAppear();
    Routine WaitForBoxOpen();
    /// The opening clip starts this.
    Routine OnTimeToShowBonusIcons();
    void AddPrizeRow(const Json& prize);
    void PlaySfx(const std::string& name);
    void SetParticlesActive(bool active);

    std::vector<Ref<Node>> particles;
    /// The light that turns behind the box.
    Ref<Node> particlesTransform;
    Ref<ClipPlayer> animComponent;
    Ref<Node> winItemContent;
    Template winItemTemplate, winItemPrizeTemplate;
    Ref<Button> buttonContinue;

    Json boxBonuses, boxPrizeBonuses;
    Ref<PrizeAppearAnimation> prizeAppearAnimation;
    Routine waiting;
    bool boxOpened = false;
    bool collected = false;
};

}  // namespace zelto
