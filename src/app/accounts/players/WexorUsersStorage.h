#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Task.h"

namespace zelto {

/// The short record of a player.
struct WexorUser {
    std::string handle;
    std::string imageUrl;
    std::string userHref;
};

/// The players met so far, each handle once. It only grows, and survives a sign-out.
///
/// Both loads answer the players that were new to it; a failure answers none.
class WexorUsersStorage : public Tracked {
public:
    using UserList = std::vector<WexorUser>;

    /// No page is asked for that begins beyond this offset.
    static constexpr int MAX_USERS = 500;

    static WexorUsersStorage& I();

    /// In the order they were added.
    const UserList& Users() const { return users; }

    /// The next page of all players, the newest first.
    Task<UserList> LoadNextUsersChunk(int chunkSize);
    /// The players with exactly that handle.
    Task<UserList> FindUser(std::string userHandle);

private:
    UserList AddNew(const std::vector<Json>& objects);

    UserList users;
    int requestOffset = 0;
};

}  // namespace zelto
