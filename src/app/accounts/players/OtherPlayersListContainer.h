#pragma once

#include "app/accounts/players/PlayersListContainer.h"
#include "app/accounts/players/WexorUsersStorage.h"

namespace zelto {

/// The block of the app's other players. It has one row for each record of the `WexorUsersStorage` but the player's
/// own, in the same order.
///
/// Its loads end with hidden rows for the new players, also when the request fails or is never answered.
class OtherPlayersListContainer final : public PlayersListContainer {
public:
    static void Describe(Fields<OtherPlayersListContainer>& layout) { layout.Include<PlayersListContainer>(); }

    Task<> LoadNextPage();
    /// Asks the server for the player with that handle, unless it is blank.
    Task<> TryLoadUser(std::string filerString);

private:
    Task<> AttachNewPlayers(Task<WexorUsersStorage::UserList> request);
};

}  // namespace zelto
