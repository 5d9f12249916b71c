#include "support/FailingFolderSync.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> isFolderSyncFailing = false;
std::atomic<bool> isFileSyncFailing = false;

}  // namespace

// Stands in for the C library's: the program's own definition is the one that its calls reach.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    if ((isFolderSyncFailing || isFileSyncFailing) && fstat(descriptor, &status) == 0 &&
        (S_ISDIR(status.st_mode) ? isFolderSyncFailing : isFileSyncFailing)) {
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

FailingFileSync::FailingFileSync() {
    isFileSyncFailing = true;
}

FailingFileSync::~FailingFileSync() {
    isFileSyncFailing = false;
}

}  // namespace zelto
