#pragma once

#include "app/lobby/ILobbyTab.h"
#include "platform/scene/Component.h"

namespace zelto {

/// The lobby's tab with the player's own profile.
class ProfileTab final : public Component, public ILobbyTab {
public:
    bool Inited() const override { return true; }
    void Init(OnInited onInited) override { onInited(*this); }
};

}  // namespace zelto
