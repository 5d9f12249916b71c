#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/widgets/Selectable.h"

namespace zelto {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable, public ClickHandler {
public:
    static void Describe(Fields<Toggle>& layout);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value); }
    /// Does nothing when the state is that already.
    void Set(bool value, bool sendCallback = true);

    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { InternalToggle(); }

    /// Raised for writes from code too.
    Event<bool> onValueChanged;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// The check mark, which fades in while the toggle is on. May be absent.
    Ref<Graphic> graphic;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What a click does.
    virtual void InternalToggle();
    /// Shows the state.
    virtual void PlayEffect(bool instant);

private:
    Ref<ToggleGroup> group;
    /// Nodes that are active only in one state.
    std::vector<Ref<Node>> whenOn, whenOff;
    bool isOn = false;
};

/// Keeps at most one of its toggles on. They are members while they are enabled.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& layout);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Switches the other members off. Throws `std::invalid_argument` for a toggle that is no member.
    void NotifyToggleOn(const Toggle* toggle);
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    /// Whether the toggle that is on may be switched off, leaving none on.
    bool allowSwitchOff = false;

private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace zelto
