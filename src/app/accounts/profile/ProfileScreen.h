#pragma once

#include "app/accounts/profile/ProfileView.h"

namespace zelto {

/// The player's own name, payment e-mail and extra lives, above their `GameHistoryList`.
class ProfileScreen final : public ProfileView {
public:
    static void Describe(Fields<ProfileScreen>& layout);

private:
    void ShowUser() override;

    Ref<Label> emailText, extraLivesText;
};

}  // namespace zelto
