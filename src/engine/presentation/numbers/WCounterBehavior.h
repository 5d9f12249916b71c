#pragma once

#include <string>

#include "engine/core/protocol/ILinkableBehavior.h"
#include "engine/presentation/numbers/WNamedBehavior.h"

namespace zelto {

class WorldLabel;

/// A named number that rules calculate with, compare and pass as an argument. With "Display Value" it shows above its
/// object during a run.
class WCounterBehavior final : public WNamedBehavior, public ILinkableBehavior {
public:
    static void Describe(BehaviorTable& table);

    float CurrentValue() const;
    WValue RawValue() override { return CurrentValue(); }
    /// A text that is no number is only shown.
    void SetValue(const std::string& text);

    void PropertyUpdated(WName name) override;
    void PrepareForOutOfPool(WBehavior& original) override;

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void OnDisable() override { RemoveDisplay(); }

    void Display(const WValue& value);
    void MakeDisplay();
    void RemoveDisplay();
    /// These keep the label's size and bearing whatever the object's.
    void Rescale();
    Routine OrientateDisplay();

    Ref<WorldLabel> label;
    Routine levelling;
};

}  // namespace zelto
