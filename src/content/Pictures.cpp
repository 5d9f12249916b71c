#include "content/Pictures.h"

#include <stdexcept>

#include "content/AssetsManager.h"
#include "foundation/MathUtils.h"
#include "platform/core/Log.h"

namespace zelto::Pictures {

Task<std::shared_ptr<Texture>> Load(std::string address, ZeltoBuilder::AssetGroup group, std::string cacheKey) {
    const std::string id = MathUtils::GetHash(cacheKey.empty() ? address : cacheKey);
    try {
        co_return (co_await ZeltoBuilder::AssetsManager::I().GetAssetDataAsync(address, group, false, id))->texture2D;
    } catch (const std::invalid_argument& fault) {
        Log::Warning("A picture has no usable address: {}", fault.what());
        co_return nullptr;
    }
}

}  // namespace zelto::Pictures
