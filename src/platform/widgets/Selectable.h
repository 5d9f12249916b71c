#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

struct Keystroke;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints of a control's states.
struct ColorBlock {
    /// With the multiplier applied.
    Color For(SelectionState state) const;

    Color normalColor = Color::White();
    Color highlightedColor = Color::Hex(0xF5F5F5);
    Color pressedColor = Color::Hex(0xDCDCDC);
    Color selectedColor = Color::White();
    Color disabledColor = Color::Hex(0x76738C);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

/// Base of the controls: takes touches on all of its rectangle, tints its target graphic by its state and dips
/// while it is pressed.
class Selectable : public Widget, public PressHandler, public HoverHandler {
public:
    /// Where the arrow keys lead; in a direction without a link, to the nearest control that way.
    struct Navigation {
        Ref<Selectable> up, down, left, right;
    };

    static void Describe(Fields<Selectable>& layout);

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and those of the canvas groups around it.
    bool IsInteractable() const;
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

    SelectionState CurrentState() const;
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    /// The graphic of its own node unless another was set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }
    /// Its scale while it is pressed; 1 for no dip.
    void SetPressScale(float scale) { pressScale = scale; }

    /// Makes it the one selected control.
    void Select();
    /// Shows the state that it is in now.
    void RefreshState();
    Selectable* LinkedNeighbour(Vec2 direction) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    virtual void OnSelect();
    virtual void OnDeselect();
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    /// These answer whether the control used the key, so that it means nothing else.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }
    virtual bool OnKeystroke(const Keystroke&) { return false; }

    Navigation navigation;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    Routine DipTo(float target);
    void SetDip(float value);

    ColorBlock colors;
    Ref<Graphic> targetGraphic;
    float pressScale = 1;
    /// What the node's scale is multiplied by at present.
    float dip = 1;
    Routine dipping;
    bool interactable = true;
    bool isPressed = false, isHovered = false, isSelected = false;
};

}  // namespace zelto
