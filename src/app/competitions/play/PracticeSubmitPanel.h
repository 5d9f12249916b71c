#pragma once

#include "platform/scene/Component.h"

namespace zelto {

class Button;
class Label;
template <class T>
class Fields;

/// The score window's offer to submit a practice score as official, with its cost.
class PracticeSubmitPanel final : public Component {
public:
    static void Describe(Fields<PracticeSubmitPanel>& layout);

    /// Takes the run's score, and hides the panel unless that may be submitted.
    void Init(float value);
    /// Sets the cost against the lives that the player has now.
    void ShowCost();

private:
    void OnEnable() override;
    void OnMakePracticeScoreClicked();
    static void OnButtonLearnAboutInrecaseCostSubmitClicked();
    void OnMakePracticeResult(bool success, const std::string& error);
    void UpdateMakePracticeScoreText();
    /// The cost of a first-time game rises as its end nears.
    Routine IEUpdateMakePracticeScoreText();

    Ref<Button> sendPracticeLikeoOfficialButton;
    /// The button's first line, and its cost line.
    Ref<Label> makePracticeScoresButton1, makePracticeScoresButton2;
    Ref<Label> practiceScoreCostDescription;
    Ref<Node> learnIncreaseSubmitCost;
    float score = 0;
    bool practiceScoresSubmit = false;
};

}  // namespace zelto
