#pragma once

#include <functional>
#include <utility>
#include "app/lobby/tiles/TileTab.h"

namespace zelto {

/// The store.
class StoreTab final : public TileTab {
public:
    void SetWexors(WexorList list) { wexors = std::move(list); }
    /// What the close control does, once.
    void SetOnCloseCallback(std::function<void()> callback) { onCloseCallback = std::move(callback); }

private:
    void BuildTiles() override {}

    WexorList wexors;
    std::function<void()> onCloseCallback;
};

}  // namespace zelto
