#pragma once

#include <string>

#include "platform/widgets/Label.h"

namespace zelto {

/// Shows a text in its node's label with a cycle of trailing dots, until it is first hidden.
class LoadingTextAnimator final : public Component {
public:
    static void Describe(Fields<LoadingTextAnimator>& layout);

private:
    void Start() override;
    void OnDisable() override { CancelCalls(); }
    void AddPeriod();

    std::string stringId;
    float changeStateTime = 0.7f;
    int maxPeriodsCount = 4;
    Ref<Label> textMesh;
    std::string originalText;
    int currentPeriodsCount = 0;
};

}  // namespace zelto
