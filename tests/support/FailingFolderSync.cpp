#include "support/FailingFolderSync.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> isFolderSyncFailing = false;

}  // namespace

// Stands in for the C library's: the program's own definition is the one that its calls reach.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (isFolderSyncFailing && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace zelto {

FailingFolderSync::FailingFolderSync() {
    isFolderSyncFailing = true;
}

FailingFolderSync::~FailingFolderSync() {
    isFolderSyncFailing = false;
}

}  // namespace zelto
