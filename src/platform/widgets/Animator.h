#pragma once

#include <string>
#include <vector>

#include "platform/widgets/ClipPlayer.h"

namespace zelto {

/// A machine of named states. Entering one plays the clip of that name, if the node's `ClipPlayer` has one.
/// While it is disabled it stays in its state, and triggers wait.
class Animator final : public Component {
public:
    struct Transition {
        /// Empty stands for any state.
        std::string from;
        /// Without one, the transition is taken when the clip of `from` has ended.
        std::string trigger;
        std::string to;
    };

    static void Describe(Fields<Animator>& layout);

    void AddTransition(Transition transition) { transitions.push_back(std::move(transition)); }
    const std::string& CurrentState() const { return state; }
    /// It is used up by the next transition that asks for it.
    void SetTrigger(std::string trigger);
    /// Goes to a state at once and shows its last pose.
    void JumpTo(std::string newState);

private:
    void Update() override;
    bool IsDue(const Transition& transition) const;

    std::vector<Transition> transitions;
    std::vector<std::string> triggers;
    std::string state;
};

}  // namespace zelto
