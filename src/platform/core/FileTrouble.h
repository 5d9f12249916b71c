#pragma once

#include <filesystem>
#include <vector>

namespace zelto {

/// What the start found wrong with the player's files, which the app tells the player: `Service<FileTrouble>()`.
struct FileTrouble {
    /// Files that could not be read whole, each set aside.
    std::vector<std::filesystem::path> damaged;
    /// Files that another user put among the player's, each set aside unread.
    std::vector<std::filesystem::path> foreign;
    /// Whether other users could write to the data folder until the start closed it to them.
    bool wasOpen = false;
};

namespace DataFolder {

/// Makes the data folder (`Folders::data`) if it is missing, and checks it once in each runtime, before anything in
/// it is read, as a program that keeps keys checks its own: a folder of it that others can write to is closed to its
/// owner, and each file or folder in it that another user owns is set aside unread as `<name>.foreign`. Each is
/// logged and noted in `FileTrouble`. A file that an earlier start set aside stays as it is.
void Check();

}  // namespace DataFolder
}  // namespace zelto
