/*
 * Fetches players from the server, by page or by handle, and keeps those whose handle is new. Both
 * loads end in AddNew, which extends the shared list and returns just the additions, while only
 * page loads move requestOffset.
 */
#include "app/accounts/players/WexorUsersStorage.h"

#include <algorithm>

#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

std::vector<Json> UsersIn(const HTTPReply& reply) {
    return Succeeded(reply) ? reply->DataAsJson()["objects"].Items() : std::vector<Json>();
}

}  // namespace

WexorUsersStorage& WexorUsersStorage::I() {
    return Service<WexorUsersStorage>();
}

Task<WexorUsersStorage::UserList> WexorUsersStorage::LoadNextUsersChunk(int chunkSize) {
    // Remembered because requestOffset can move during the wait. If two calls both start at 40 and
    // read 20 players, each computes 60, and the offset does not run on to 80.
    const int offset = requestOffset;
    if (offset > MAX_USERS) co_return {};
    // A failed request yields no objects, so the offset stays and the next call asks for the same
    // page.
    const std::vector<Json> objects = UsersIn(co_await ApiRequest::GetUsersChunkedAsync(offset, chunkSize));
    // Another call may have read the same page meanwhile.
    requestOffset = std::max(requestOffset, offset + static_cast<int>(objects.size()));
    co_return AddNew(objects);
}

Task<WexorUsersStorage::UserList> WexorUsersStorage::FindUser(std::string userHandle) {
    std::vector<Json> objects = UsersIn(co_await ApiRequest::GetUserByUserNameAsync(userHandle));
    std::erase_if(objects, [](const Json& object) { return Strings::IsBlank(object["handle"].AsString()); });
    co_return AddNew(objects);
}

WexorUsersStorage::UserList WexorUsersStorage::AddNew(const std::vector<Json>& objects) {
    UserList added;
    for (const Json& object : objects) {
        const WexorUser user{object["handle"].AsString(), object["image_url"].AsString(), object["url"].AsString()};
        if (std::ranges::find(users, user.handle, &WexorUser::handle) != users.end()) continue;
        users.push_back(user);
        added.push_back(user);
    }
    return added;
}

}  // namespace zelto
