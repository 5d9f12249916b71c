/*
 * Keeps the signed-in user's follow records by the followed player's href, in step with the
 * server. A sign-in reloads them, and the follow and unfollow calls change them only after the
 * server agrees. Listeners learn of either outcome by one event, raised after the map is up to
 * date.
 */
#include "app/accounts/players/FollowUserController.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/core/Services.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto {

using namespace ZeltoBuilder;

FollowUserController& FollowUserController::I() {
    return Service<FollowUserController>();
}

void FollowUserController::Init() {
    UserData::I().onUserAuthenticationStatusChanged.Resubscribe(this, [this](bool signedIn) {
        if (signedIn) LoadFollowers();
    });
}

Task<> FollowUserController::LoadFollowers() {
    // Clearing before the request means that a failed load leaves the list empty, not filled with
    // the records of an earlier user.
    follows.clear();
    const HTTPReply reply = co_await ApiRequest::GetFollowers().SendAsync();
    if (!Succeeded(reply)) co_return;
    for (const Json& object : reply->DataAsJson()["objects"].Items()) {
        ApiDataFollowRecord record;
        // An href that is already present keeps its record, such as one that FollowUser stored
        // during the load.
        if (record.Init(object.Dump())) follows.try_emplace(record.follows_userhref, record);
    }
}

Task<> FollowUserController::FollowUser(std::string href) {
    const HTTPReply reply = co_await ApiRequest::FollowUser(href).SendAsync();
    ApiDataFollowRecord record;
    const bool success = Succeeded(reply) && record.Init(reply->DataAsText()) && !record.follows_userhref.empty();
    if (success) {
        // A newer record replaces the old one, because unfollowing sends the id stored here.
        follows.insert_or_assign(record.follows_userhref, record);
        MixpanelWrapper::I().OnIncrementFollowers();
    }
    onFollowStatusChanged.Raise(success, href, success);
}

Task<> FollowUserController::UnfollowUser(std::string href) {
    bool success = false;
    // The check guards the lookup, which would throw for an unknown href. In that case no request
    // is sent and failure is reported.
    if (UserIsFollow(href)) success = Succeeded(co_await ApiRequest::UnfollowUser(follows.at(href).id).SendAsync());
    if (success) {
        follows.erase(href);
        MixpanelWrapper::I().OnDecreaseFollowers();
    }
    onFollowStatusChanged.Raise(success, href, false);
}

}  // namespace zelto
