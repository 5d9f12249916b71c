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

/// While it lives, syncing a file fails in this process with an input/output error, as on a disk that is failing;
/// folders are synced as usual.
class FailingFileSync {
public:
    FailingFileSync();
    ~FailingFileSync();
    FailingFileSync(const FailingFileSync&) = delete;
    FailingFileSync& operator=(const FailingFileSync&) = delete;
};

}  // namespace zelto
