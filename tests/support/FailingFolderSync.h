#pragma once

namespace zelto {

/// While it lives, syncing a folder fails in this process, as on a disk that reports an error after a rename; files
/// are synced as usual.
class FailingFolderSync {
public:
    FailingFolderSync();
    ~FailingFolderSync();
    FailingFolderSync(const FailingFolderSync&) = delete;
    FailingFolderSync& operator=(const FailingFolderSync&) = delete;
};

}  // namespace zelto
