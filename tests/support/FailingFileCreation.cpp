/*
 * Replaces `mkostemp` for the whole process with one that fails while a `FailingFileCreation`
 * lives and otherwise creates the file itself, through the system call.
 */
#include "support/FailingFileCreation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace {

std::atomic<bool> isCreationFailing = false;

}  // namespace

// Stands in for the C library's: the program's own definition is the one that its calls reach.
extern "C" int mkostemp(char* pattern, int flags) {
    constexpr std::size_t kXs = 6;
    const std::size_t length = std::strlen(pattern);
    if (length < kXs || std::strcmp(pattern + length - kXs, "XXXXXX") != 0) {
        errno = EINVAL;
        return -1;
    }
    if (isCreationFailing) {
        errno = ENOSPC;
        return -1;
    }
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 chance{std::random_device{}()};
    // Both bounds are included, and `sizeof` counts the closing zero: 63 - 2 = 61 is the index of
    // the last of the 62 characters.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof(kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = length - kXs; i < length; ++i) pattern[i] = kLetters[letter(chance)];
        const int file = static_cast<int>(
            syscall(SYS_openat, AT_FDCWD, pattern, flags | O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR));
        // Only a name that is already taken is worth another draw; other errors go back at once
        // with their `errno`.
        if (file >= 0 || errno != EEXIST) return file;
    }
    errno = EEXIST;
    return -1;
}

namespace zelto {

FailingFileCreation::FailingFileCreation() {
    isCreationFailing = true;
}

FailingFileCreation::~FailingFileCreation() {
    isCreationFailing = false;
}

}  // namespace zelto
