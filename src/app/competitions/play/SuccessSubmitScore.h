#pragma once

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// Tells the player that a practice score now counts as official.
class SuccessSubmitScore final : public Component {
public:
    static void Describe(Fields<SuccessSubmitScore>& layout);

    /// Called once, after the window has closed.
    std::function<void()> onClose;

private:
    void OnEnable() override;
    void OnButtonThanksClicked();
};

}  // namespace zelto
