#pragma once

#include "app/competitions/play/ScoreScreen.h"

namespace zelto {

class Button;
class PracticeSubmitPanel;

/// The score of a competition run, and where it stands among the other players'.
class GameScoreScreen final : public ScoreScreen {
public:
    static void Describe(Fields<GameScoreScreen>& layout);

    /// Call it before the window opens.
    void Init(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Follows the extra lives, which the store over this window may change.
    void Update() override;
    void Leave() override;
    Task<> OnButtonExtraClicked();

    /// The buttons wait for it, whether it finds a place or not.
    Routine LoadPlace();
    void ShowPlace();
    void UpdateExtraLivesText();
    void SetButtonsInteractable(bool value);

    Ref<Label> placeText, scoresTop20Text, extraLifeText;
    Ref<Button> extraLifeButton, practiceAgainButton, exitButton;
    Ref<Node> footerOfficialRunPanel, footerContenderPanel, confettiEffect, placePanel, spinner;
    Ref<PracticeSubmitPanel> submitPanel;
    int shownLives = 0;
};

}  // namespace zelto
