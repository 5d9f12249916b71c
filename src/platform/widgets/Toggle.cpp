/*
 * Switches between on and off and, by way of ToggleGroup, switches the other members off when one
 * goes on. Set settles the state with the group, then shows it, then raises the event. The group
 * calls back into Set on the others, so their events come before that of the toggle that was
 * switched on.
 */
#include "platform/widgets/Toggle.h"

namespace zelto {
namespace {

constexpr float kCheckFadeSeconds = 0.1f;

}  // namespace

void Toggle::Set(bool value, bool sendCallback) {
    if (std::exchange(isOn, value) == value) return;
    // `isOn` is stored already: the others see this one on and may go off. If the last one on is
    // switched off without `allowSwitchOff`, it is put back on, and the effect and the event
    // follow with true.
    if (group && IsActiveAndEnabled() && (isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff))) {
        isOn = true;
        group->NotifyToggleOn(this);
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Raise(isOn);
}

void Toggle::SetGroup(ToggleGroup* value) {
    const Ref<ToggleGroup> former = std::exchange(group, value);
    if (former) former->UnregisterToggle(*this);
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        // Joining while on switches the others off; setting the same group again does not.
        if (isOn && group != former) group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) InternalToggle();
}

void Toggle::InternalToggle() {
    if (IsUsable()) Set(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group) group->RegisterToggle(*this);
    // Instant, so that a toggle does not fade in its mark whenever it is shown.
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (group) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::PlayEffect(bool instant) {
    if (graphic) graphic->CrossFadeAlpha(isOn ? 1 : 0, instant ? 0 : kCheckFadeSeconds);
    for (const auto& node : whenOn) node->SetActive(isOn);
    for (const auto& node : whenOff) node->SetActive(!isOn);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::ranges::find(toggles, &toggle, &Ref<Toggle>::Get) == toggles.end()) toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // References that have become empty are swept out along the way.
    std::erase_if(toggles, [&](const auto& member) { return !member || member == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle* toggle) {
    if (!toggle || std::ranges::find(toggles, toggle, &Ref<Toggle>::Get) == toggles.end()) {
        throw std::invalid_argument(fmt::format("Toggle {} is not part of ToggleGroup {}",
                                                toggle ? toggle->GetNode().Name() : "", GetNode().Name()));
    }
    // ActiveToggles returns a list of its own, so callbacks may alter the membership during the
    // loop.
    for (Toggle* member : ActiveToggles()) {
        if (member != toggle) member->SetIsOn(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (const auto& member : toggles) {
        if (member && member->IsOn()) active.push_back(member.Get());
    }
    return active;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this, Set would put the last toggle back on. The former setting returns afterwards.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (Toggle* member : ActiveToggles()) member->SetIsOn(false);
    allowSwitchOff = allowed;
}

}  // namespace zelto
