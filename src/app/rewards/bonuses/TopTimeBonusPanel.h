#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

class Button;
class Label;

/// The strip through which the player collects the free tokens; the piece `TimeBonusStrip`. It takes up no room while
/// it is hidden, as it is whenever the wallet is full.
class TopTimeBonusPanel final : public Component {
public:
    static void Describe(Fields<TopTimeBonusPanel>& layout);
    /// The free tokens are offered from the player's first new level on, which the arcade tab announces.
    static bool IsUnlocked();

    bool ForceDisable() const { return forceDisable; }
    /// Hides it whatever the state of the bonus.
    void SetForceDisable(bool value);

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateContainerActive();
    void StartTimer();
    /// Counts down, and ends when the bonus is ready.
    Routine UpdateTimer();
    /// Claims the bonus, or explains the countdown while that runs.
    Task<> OnClaim_Click();

    Ref<Node> container;
    /// These two may be absent. Without a countdown to show, a tap always claims.
    Ref<Button> btnClaim;
    Ref<Label> timerValue;
    bool showOnlyIfReady = false;
    bool timerEnabled = true;
    bool forceDisable = false;
};

}  // namespace zelto
