#include "app/accounts/players/OtherPlayersListContainer.h"

#include "app/accounts/players/PlayersScreenItem.h"
#include "platform/core/Strings.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"

namespace zelto {
namespace {

constexpr int kPageSize = 20;
/// The players of a later reply get their rows with the next load.
constexpr double kPatienceSeconds = 15;

}  // namespace

Task<> OtherPlayersListContainer::LoadNextPage() {
    return AttachNewPlayers(WexorUsersStorage::I().LoadNextUsersChunk(kPageSize));
}

Task<> OtherPlayersListContainer::TryLoadUser(std::string filerString) {
    if (Strings::IsBlank(filerString)) co_return;
    // A phone's keyboard begins with a capital, and handles do not.
    const std::string handle =
        Strings::ToLower(Strings::Substring(filerString, 0, 1)) + Strings::Substring(filerString, 1);
    co_await AttachNewPlayers(WexorUsersStorage::I().FindUser(handle));
}

Task<> OtherPlayersListContainer::AttachNewPlayers(Task<WexorUsersStorage::UserList> request) {
    const double deadline = Time::RealNow() + kPatienceSeconds;
    co_await Until([&] { return !request.IsRunning() || Time::RealNow() >= deadline; });

    const int listed = ItemsCount();
    int position = 0;
    for (const WexorUser& user : WexorUsersStorage::I().Users()) {
        if (user.userHref == UserData::I().UserHref()) continue;  // The block lists the others.
        if (position++ >= listed) AttachItem().InitFromZeltoUser(user);
    }
}

}  // namespace zelto
