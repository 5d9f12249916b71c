#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/FileDescriptor.h"
#include "platform/core/Ref.h"

namespace zelto {

/// Keeps a data folder to one running app, and lets later starts hand their link to it.
/// The lock ends with the process, however that ends; a start waits for one that is being taken down.
class InstanceLock : public Tracked {
public:
    /// Nothing while another app holds `folder`. Throws `std::runtime_error` if the folder cannot be used.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder);

    /// Answers whether the app that holds `folder` got the link. Waits a little for one that is just starting.
    static bool HandOver(const std::filesystem::path& folder, std::string_view link);

    /// Raises the activity's `linkReceived` for each link that was handed over since the last call. Does not block.
    void DeliverLinks();

private:
    FileDescriptor lockedFolder;
    FileDescriptor inbox;
};

}  // namespace zelto
