#pragma once

#include <string_view>

#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// Explains the free tokens to a player who asks for them too early.
class ExplanationTokenBoxPanel final : public Component {
public:
    static void Describe(Fields<ExplanationTokenBoxPanel>& layout);

    /// `timeValue` is the time left, as the countdown shows it.
    void Init(std::string_view timeValue);

private:
    void OnButtonOK_Click();

    Ref<Label> timeText;
};

/// Explains levels and experience points.
class ExplanationXPPanel final : public Component {
public:
    static void Describe(Fields<ExplanationXPPanel>& layout);

private:
    void OnButtonOK_Click();
};

/// Announces the free tokens after the player's first new level.
class UnlockTokenCollectorPopOver final : public Component {
public:
    static void Describe(Fields<UnlockTokenCollectorPopOver>& layout);

private:
    void OnCreate() override;
    void OnButtonGotItClicked();

    Ref<Label> descriptionText;
};

}  // namespace zelto
