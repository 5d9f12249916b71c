#pragma once

namespace zelto {

/// While it lives, no draft can be made in this process, as on a disk that has no inodes left: `mkostemp`, which makes
/// the drafts that every kept file is written through, fails with ENOSPC. Files that exist are written as usual.
class FailingFileCreation {
public:
    FailingFileCreation();
    ~FailingFileCreation();
    FailingFileCreation(const FailingFileCreation&) = delete;
    FailingFileCreation& operator=(const FailingFileCreation&) = delete;
};

}  // namespace zelto
