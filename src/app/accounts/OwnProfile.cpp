#include "app/accounts/OwnProfile.h"

#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"

namespace zelto::OwnProfile {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 30;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";

}  // namespace

bool IsValidName(std::string_view name) {
    return name.size() >= kShortestName && name.size() <= kLongestName &&
           name.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

Task<> Publish() {
    UserData& user = UserData::I();
    // This very reload is awaited: the next status event may be that of an earlier one, with the old name.
    if (user.IsUserLoggedIn()) co_await user.DownoadUserData();
    co_await GamesparksManager::I().UpdatePlayerProfileInfos(user.lastUserName, user.CurrentUser().imageUrl);
}

}  // namespace zelto::OwnProfile
