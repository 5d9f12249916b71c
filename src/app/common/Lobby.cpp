/*
 * Finds the lobby window by name, and opens the verification panel for an unverified player,
 * returning true if it did.
 */
#include "app/common/Lobby.h"

#include "app/common/AlternativeLoginManager.h"
#include "ui/windows/Windows.h"

namespace zelto {

Ref<Lobby> Lobby::Find() {
    return Windows::Get<Lobby>(WindowNames::kLobbyScreen);
}

bool Lobby::AskToVerify() {
    if (!AlternativeLoginManager::I().IsAnUnverifiedUser()) return false;
    Windows::OpenModal(WindowNames::kVerifyToCompetePanel);
    return true;
}

}  // namespace zelto
