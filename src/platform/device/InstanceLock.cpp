#include "platform/device/InstanceLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
/// How long an app that is being taken down may go on holding its folder.
constexpr auto kLongestEnding = std::chrono::seconds(5);
/// The kernel's mark of a process that has begun to exit (PF_EXITING), among the flags of /proc/PID/stat.
constexpr unsigned long kExitingFlag = 0x4;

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

/// The process that the system lists as the holder of the lock on the open folder: 0 for one that this process cannot
/// see, and nothing when none is listed, as when the lock has been let go of since it was tried.
std::optional<pid_t> LockHolder(const FileDescriptor& folder) {
    struct stat status {};
    if (fstat(folder.Get(), &status) != 0) return 0;
    const std::string file = fmt::format("{:02x}:{:02x}:{}", major(status.st_dev), minor(status.st_dev), status.st_ino);
    std::ifstream locks("/proc/locks");
    // "1: FLOCK  ADVISORY  WRITE 9817 fe:00:10954844 0 EOF"; a waiter's line has "->" after the number.
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, lockedFile;
        pid_t pid = 0;
        if (fields >> number >> kind >> mode >> access >> pid >> lockedFile && kind == "FLOCK" && lockedFile == file) {
            return pid;
        }
    }
    return std::nullopt;
}

/// Whether a kill has been sent to the process and not yet taken: the signals that wait for it, shared or its main
/// thread's own, are lines of hexadecimal masks in /proc/PID/status.
bool IsKilled(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigPnd:") && !line.starts_with("ShdPnd:")) continue;
        const unsigned long long mask = std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 16);
        if (mask & (1ULL << (SIGKILL - 1))) return true;
    }
    return false;
}

/// Whether the process is being taken down, or is gone: the files it holds, the lock among them, are let go of in a
/// moment. One that was killed shows so from the kill until its last thread has ended.
bool IsEnding(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text;
    if (!std::getline(stat, text)) return true;
    // The state follows the name, which is in parentheses and may hold anything; the flags are the sixth field after.
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    char state = 0;
    long skipped = 0;
    unsigned long flags = 0;
    fields >> state >> skipped >> skipped >> skipped >> skipped >> skipped >> flags;
    return state == 'Z' || state == 'X' || (flags & kExitingFlag) != 0 || IsKilled(pid);
}

enum class Claim { Taken, Held, Failed };

/// Locks the open folder, and waits while the app that holds it is ending, as one killed a moment ago does.
Claim ClaimFolder(const FileDescriptor& folder) {
    const auto giveUp = std::chrono::steady_clock::now() + kLongestEnding;
    for (;;) {
        if (flock(folder.Get(), LOCK_EX | LOCK_NB) == 0) return Claim::Taken;
        if (errno != EWOULDBLOCK) return Claim::Failed;
        const std::optional<pid_t> holder = LockHolder(folder);
        const bool lettingGo = !holder || (*holder > 0 && IsEnding(*holder));
        if (!lettingGo || std::chrono::steady_clock::now() >= giveUp) return Claim::Held;
        std::this_thread::sleep_for(kPauseBetweenAttempts);
    }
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
    const Claim claim = lock.lockedFolder ? ClaimFolder(lock.lockedFolder) : Claim::Failed;
    if (claim == Claim::Held) return std::nullopt;
    if (claim == Claim::Taken) {
        lock.inbox = OpenSocket();
        if (BindForOwner(lock.inbox, InboxAddress(lock.lockedFolder))) return lock;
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
