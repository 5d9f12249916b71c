#pragma once

#include <functional>

namespace zelto {

/// The content of one of the lobby's tabs. A tab that is a list of tiles derives from `TileTab`.
class ILobbyTab {
public:
    /// May be empty.
    using OnInited = std::function<void(ILobbyTab&)>;

    /// True once the content is built.
    virtual bool Inited() const = 0;
    /// Builds the content anew and calls `onInited` once, whatever fails: the lobby waits for it without a time-out.
    /// It is called whenever the lobby is enabled, mostly while the tab's node is inactive.
    virtual void Init(OnInited onInited) = 0;

protected:
    ~ILobbyTab() = default;
};

}  // namespace zelto
