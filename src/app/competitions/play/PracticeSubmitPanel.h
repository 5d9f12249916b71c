#pragma once

#include "platform/scene/Component.h"
#include "server/PaidActions.h"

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
    /// Sets the cost against the lives that the player has now. Lives that dropped while this score's submission
    /// waits for its outcome are likely its own: the submission is looked up then.
    void ShowCost();

private:
    void OnEnable() override;
    void OnMakePracticeScoreClicked();
    static void OnButtonLearnAboutInrecaseCostSubmitClicked();
    void OnMakePracticeResult(bool success, const std::string& error);
    /// After the thanks for a submission: the after-run window.
    static void OnMakePracticeClosePopUp();
    /// However its outcome was learnt, a submission that stands is shown as made.
    void OnSettled(const std::string& kind, const Json& action, const PaidResult& result);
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
    /// The lives that the cost was last set against.
    int shownLives = 0;
};

}  // namespace zelto
