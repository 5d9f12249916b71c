#pragma once

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// Over the play scene while the game of a stage or a tournament is fetched: its pre-play window opens only once the
/// game is in hand. It waits quietly, says when the game could not be fetched, and can always be left.
class GameFetchCover final : public Component {
public:
    static void Describe(Fields<GameFetchCover>& layout);

    void ShowWaiting();
    /// Offers to fetch again, or to leave.
    void ShowFailure();
    void Hide();

private:
    /// A quick answer is taken under the plain page, which the pre-play window then covers.
    Routine ShowSpinnerAfterAMoment();
    void OnButtonLoadAgainClicked();
    void OnButtonExitClicked();

    Ref<Node> spinner, loadAgainText, loadAgainButton, exitButton;
    Routine showingSpinner;
};

}  // namespace zelto
