#pragma once

#include "app/accounts/profile/ProfileView.h"
#include "app/common/ILobbyTab.h"

namespace zelto {

class TopTimeBonusPanel;

/// The lobby's tab with the player's own account. It opens the messages by itself when some are unread.
class ProfileTab final : public ProfileView, public ILobbyTab {
public:
    static void Describe(Fields<ProfileTab>& layout);

    bool Inited() const override { return inited; }
    void Init(OnInited onInited) override;

private:
    void OnEnable() override;

    Ref<TopTimeBonusPanel> topTimeBonusPanel;
    Ref<Node> testPanelButton;
    bool inited = false;
};

}  // namespace zelto
