/*
 * Moves between named states, by at most one transition an update, and starts the new state's clip
 * on the node's `ClipPlayer`.
 */
#include "platform/widgets/Animator.h"

namespace zelto {

void Animator::SetTrigger(std::string trigger) {
    if (std::ranges::count(triggers, trigger) == 0) triggers.push_back(std::move(trigger));
}

void Animator::JumpTo(std::string newState) {
    state = std::move(newState);
    triggers.clear();
    if (auto* player = GetComponent<ClipPlayer>()) player->JumpToEnd(state);
}

bool Animator::IsDue(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != state) return false;
    // Without a trigger, a missing player or a state with no clip makes the transition due at
    // once.
    if (!transition.trigger.empty()) return std::ranges::count(triggers, transition.trigger) > 0;
    const auto* player = GetComponent<ClipPlayer>();
    return !player || !player->IsPlaying(state);
}

void Animator::Update() {
    // The first due transition in the list wins; triggers it does not ask for stay pending.
    const auto due = std::ranges::find_if(transitions, [this](const Transition& way) { return IsDue(way); });
    if (due == transitions.end()) return;
    std::erase(triggers, due->trigger);
    state = due->to;
    if (auto* player = GetComponent<ClipPlayer>()) player->Play(state);
}

}  // namespace zelto
