#include "support/KilledAtWrite.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace {

struct Killing {
    std::mutex mutex;
    std::optional<std::string> name;
    /// The folder of that file, once its write has come.
    std::optional<std::filesystem::path> folder;
};

Killing& TheKilling() {
    static Killing killing;
    return killing;
}

/// Whether renaming onto `to` dies with the process.
bool Dies(const char* to) {
    Killing& killing = TheKilling();
    const std::scoped_lock lock(killing.mutex);
    if (!killing.name) return false;
    const std::filesystem::path target = std::filesystem::path(to).lexically_normal();
    if (killing.folder) return target.parent_path() == *killing.folder;
    if (target.filename() != *killing.name) return false;
    killing.folder = target.parent_path();
    return true;
}

}  // namespace

// Stands in for the C library's: the program's own definition is the one that its calls reach.
extern "C" int rename(const char* from, const char* to) {
    if (Dies(to)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace zelto {

KilledAtWrite::KilledAtWrite(std::string name) {
    Killing& killing = TheKilling();
    const std::scoped_lock lock(killing.mutex);
    killing.name = std::move(name);
    killing.folder.reset();
}

KilledAtWrite::~KilledAtWrite() {
    Killing& killing = TheKilling();
    const std::scoped_lock lock(killing.mutex);
    killing.name.reset();
    killing.folder.reset();
}

bool KilledAtWrite::HasStruck() const {
    Killing& killing = TheKilling();
    const std::scoped_lock lock(killing.mutex);
    return killing.folder.has_value();
}

}  // namespace zelto
