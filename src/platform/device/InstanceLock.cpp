#include "platform/device/InstanceLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/device/Activity.h"

namespace zelto {
namespace {

constexpr std::size_t kLongestLink = 8192;
constexpr int kHandOverAttempts = 50;
constexpr auto kPauseBetweenAttempts = std::chrono::milliseconds(20);

FileDescriptor OpenFolder(const std::filesystem::path& folder) {
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FileDescriptor OpenSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

/// Goes through the open folder, because a socket's address has no room for a long path.
sockaddr_un InboxAddress(const FileDescriptor& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format("/proc/self/fd/{}/links.socket", folder.Get()).copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

/// The rights are set first, so that no other user ever has them.
bool BindForOwner(const FileDescriptor& socket, const sockaddr_un& address) {
    unlink(address.sun_path);
    return fchmod(socket.Get(), S_IRUSR | S_IWUSR) == 0 &&
           bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder) {
    InstanceLock lock;
    if (Files::CreateFolder(folder)) lock.lockedFolder = OpenFolder(folder);
    if (lock.lockedFolder && flock(lock.lockedFolder.Get(), LOCK_EX | LOCK_NB) == 0) {
        lock.inbox = OpenSocket();
        if (BindForOwner(lock.inbox, InboxAddress(lock.lockedFolder))) return lock;
    } else if (errno == EWOULDBLOCK) {
        return std::nullopt;
    }
    throw std::runtime_error(fmt::format("{}: cannot be used as the data folder", folder.string()));
}

bool InstanceLock::HandOver(const std::filesystem::path& folder, std::string_view link) {
    if (link.size() > kLongestLink) return false;
    const FileDescriptor openFolder = OpenFolder(folder);
    const FileDescriptor outbox = OpenSocket();
    const sockaddr_un address = InboxAddress(openFolder);
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        const auto* target = reinterpret_cast<const sockaddr*>(&address);
        if (sendto(outbox.Get(), link.data(), link.size(), 0, target, sizeof address) >= 0) return true;
        std::this_thread::sleep_for(kPauseBetweenAttempts);
    }
    return false;
}

void InstanceLock::DeliverLinks() {
    char link[kLongestLink];
    for (ssize_t size; (size = recv(inbox.Get(), link, sizeof link, 0)) >= 0;) {
        Service<Activity>().linkReceived.Raise(std::string(link, size));
    }
}

}  // namespace zelto
