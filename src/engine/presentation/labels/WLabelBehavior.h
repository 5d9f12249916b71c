#pragma once

#include <string>

#include "engine/presentation/labels/WTextBehavior.h"

namespace zelto {

/// A text that rules set, extend and compare. It wraps at "Max Width", which is in hundredths of a local unit.
class WLabelBehavior final : public WTextBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// As stored; a caret at its end is not shown, but counts here.
    std::string Text() const { return PropertyValue("Text").ToText(); }

private:
    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void UpdateBounds() override;

    void ApplyText();
    void ApplyAlignment();
    /// In local units.
    float MaxWidth() const;
    /// Measures once, however often the text changes in a frame.
    Routine MeasureAtEndOfFrame();

    Routine measuring;
};

}  // namespace zelto
