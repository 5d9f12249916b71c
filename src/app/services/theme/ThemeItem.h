#pragma once

#include <functional>

#include "app/services/theme/ThemeColorController.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Graphic;
class Label;

/// Base of the components that keep something in a colour of the current mission while they are enabled.
class ThemeFollower : public Component {
public:
    /// Applies the colour now.
    virtual void UpdateThemeItem() = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Tints a graphic.
class ThemeItem final : public ThemeFollower {
public:
    static void Describe(Fields<ThemeItem>& layout);
    void UpdateThemeItem() override;

private:
    ThemeType type = ThemeType::Usually;
    Ref<Graphic> targetGraphics;
};

/// Colours the shadow under a label's letters, always opaque.
class ThemeTextUnderlayItem final : public ThemeFollower {
public:
    static void Describe(Fields<ThemeTextUnderlayItem>& layout);
    void UpdateThemeItem() override;

private:
    ThemeType type = ThemeType::Usually;
    Ref<Label> targetText;
};

/// Tints a graphic with the colour that a function picks, such as that of a tab by whether it is selected.
class CustomThemeItem final : public ThemeFollower {
public:
    static void Describe(Fields<CustomThemeItem>& layout);
    void UpdateThemeItem() override;

    /// An empty one leaves the graphic as it is.
    std::function<ThemeType(const CustomThemeItem&)> customThemeTypeFunc = [](const CustomThemeItem&) {
        return ThemeType::Usually;
    };

private:
    Ref<Graphic> targetGraphics;
};

}  // namespace zelto
