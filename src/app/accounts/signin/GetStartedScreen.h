/*
 * Declares the opening step, which keeps a reference to `LoginScreen` and hands both of its
 * buttons' choices to it.
 */
#pragma once

#include "platform/scene/Component.h"

namespace zelto {

// Declared only by name here; the source file includes the full types.
class LoginScreen;
template <class T>
class Fields;

/// The first step of the sign-in.
class GetStartedScreen final : public Component {
public:
    static void Describe(Fields<GetStartedScreen>& layout);

private:
    void OnEnable() override;
    void OnButtonGetStartedClicked();
    void OnButtonPlayAsGuestClicked();

    Ref<LoginScreen> loginScreen;
};

}  // namespace zelto
