#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FileDescriptor.h"

namespace zelto {

/// Keeps a data folder to one running app, and lets later starts hand their link to it.
/// The lock ends with the process, however that ends.
class InstanceLock {
public:
    /// Nothing while another app holds `folder`. Throws `std::runtime_error` if the folder cannot be used.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder);

    /// Answers whether the app that holds `folder` got the link. Waits a little for one that is just starting.
    static bool HandOver(const std::filesystem::path& folder, std::string_view link);

    /// The next link that was handed over, if any. Does not block.
    std::optional<std::string> TakeLink();

private:
    FileDescriptor lockedFolder;
    FileDescriptor inbox;
};

}  // namespace zelto
