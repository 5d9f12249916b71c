#pragma once

#include <optional>

#include "app/competitions/play/ScoreScreen.h"
#include "platform/layout/Fields.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

/// The score of a tournament run, with the prize tier that it reaches and what another official run costs.
class ArcadeTournamentScoreScreen final : public ScoreScreen {
public:
    static void Describe(Fields<ArcadeTournamentScoreScreen>& layout);
    /// The place for `ShowEmoji` of a tier, counted from 0; 0 for what is not one of the tiers.
    static int EmojiPlace(int tier, int tierCount);

    /// Sends the score, which goes on even if the scene ends. Call it before the window opens.
    void Init(float value);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The answer is none when the score could not be sent.
    Task<> ShowTier(Task<GSDataResponse> submission);
    /// What the next official run costs, or that it is paid already.
    void ShowCost();
    void UpdateButtonPlayAgain();
    Task<> OnOfficialAgainClicked();
    static void OnMoreTokensClicked();

    Ref<Label> qualifyTierText, costText;
    Ref<Node> thisIsYourOfficialRunText, practiceAgainButton, officialAgainButton, moreTokensButton, spinner;
    Ref<Node> currencyPanel, currencyContent, paidMark;
    Template currencyTemplate;
    Task<> showingTier;
};

}  // namespace zelto
