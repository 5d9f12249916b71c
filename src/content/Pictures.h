#pragma once

#include <memory>
#include <string>

#include "content/AssetGroup.h"
#include "platform/scene/Task.h"

namespace zelto {

class Texture;

namespace Pictures {

/// The picture at an address that a server or another player gave, through the asset registry. Null when it cannot be
/// had, be it that the address is none. Its cache file is named after `cacheKey`, or else after the address. Loads of
/// one picture that overlap share one download: a later caller waits for the one on its way.
Task<std::shared_ptr<Texture>> Load(std::string address, ZeltoBuilder::AssetGroup group, std::string cacheKey = {});

/// Starts loading the picture that a screen will soon ask `Load` for, outside the registry's limit of four loads at a
/// time, so that it may arrive before the screen asks.
void Prefetch(std::string address, ZeltoBuilder::AssetGroup group, std::string cacheKey = {});

}  // namespace Pictures
}  // namespace zelto
