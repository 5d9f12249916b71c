#pragma once

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// The buttons over a running game. The exit button appears when a past game is over; the pause button stays hidden.
class GameScreen final : public Component {
public:
    static void Describe(Fields<GameScreen>& layout);

    static void OnButtonPauseClicked();

private:
    void OnEnable() override;
    void OnPastGameGameOver();
    void OnButtonExitClicked();

    Ref<Node> pauseButton, exitButton;
};

}  // namespace zelto
