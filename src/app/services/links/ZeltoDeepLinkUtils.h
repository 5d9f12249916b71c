#pragma once

#include <string>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"

namespace zelto {

/// Takes links from the device, and holds the last one, across scenes, until it has been handled. It also tells the
/// player of an address that the device could not open.
class ZeltoDeepLinkUtils final : public GlobalSingletonBehaviour<ZeltoDeepLinkUtils> {
public:
    /// Listens for later links, and takes the one that launched the app.
    void Setup();

    /// Empty when none is pending.
    const std::string& Link() const { return link; }
    /// Makes `url` the pending link and raises `onDeepLinkEvent`.
    void DoDeepLink(const std::string& url);
    /// The same without the event.
    void ForceLink(std::string url) { link = std::move(url); }
    void ReleaseLink() { link.clear(); }

    Event<> onDeepLinkEvent;

private:
    std::string link;
};

}  // namespace zelto
