#pragma once

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// Asks whether the player likes the app.
class RateUsScreen final : public Component {
public:
    static void Describe(Fields<RateUsScreen>& layout);

private:
    void Start() override;
    void OnEnable() override;
    void OnPositiveFeedback();
    void OnCloseClick();
};

}  // namespace zelto
