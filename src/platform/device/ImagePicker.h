#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/Event.h"

namespace zelto {

/// How a picture lies in its file.
enum class ImageOrientation { Up, Down, Left, Right, UpMirrored, DownMirrored, LeftMirrored, RightMirrored };

/// Lets the user choose one picture: `Service<ImagePicker>()`. The desktop has no gallery of its own, so the app
/// answers `browsing` with a window, and that reports the choice through `Select`.
class ImagePicker {
public:
    void Browse() { browsing.Raise(); }
    void Select(const std::filesystem::path& file) { selected.Raise(file, ImageOrientation::Up); }

    /// The newest PNG and JPEG files, told by their names, in the user's Pictures folder and the folders directly in
    /// it.
    std::vector<std::filesystem::path> UserPictures(std::size_t most) const;

    Event<> browsing;
    /// Not raised when the user gives up. The file need not hold a picture.
    Event<const std::filesystem::path&, ImageOrientation> selected;
};

}  // namespace zelto
