#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Task.h"
#include "server/records/ApiDataFollowRecord.h"

namespace zelto {

/// The players whom the signed-in user follows, by href. It is reloaded with the user, and survives a sign-out.
class FollowUserController : public Tracked {
public:
    static FollowUserController& I();

    /// Starts listening for sign-ins; calling it again changes nothing.
    void Init();

    bool UserIsFollow(const std::string& href) const { return follows.contains(href); }
    /// The outcome of these two comes through `onFollowStatusChanged`.
    Task<> FollowUser(std::string href);
    /// Fails inside the call for a player who is not followed.
    Task<> UnfollowUser(std::string href);

    /// Whether the request succeeded, the player's href, and whether it made the user follow them.
    Event<bool, const std::string&, bool> onFollowStatusChanged;

private:
    Task<> LoadFollowers();

    std::map<std::string, ZeltoBuilder::ApiDataFollowRecord> follows;
};

}  // namespace zelto
