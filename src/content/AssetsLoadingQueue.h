#pragma once

#include <deque>
#include <string>

#include "content/AssetGroup.h"
#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto::ZeltoBuilder {

/// Loads assets into the registry ahead of their use, four at a time.
class AssetsLoadingQueue final : public GlobalSingletonBehaviour<AssetsLoadingQueue> {
public:
    /// Appends, unless the same key, group and id are waiting.
    void AddAssetDataToQueue(const std::string& key, AssetGroup group, const std::string& id);
    void AddAssetDataToQueue(const std::string& key, AssetGroup group, const char* id) {
        AddAssetDataToQueue(key, group, std::string(id));  // A literal would otherwise be taken for `toTop`.
    }
    /// Adds at either end, unless the same key and group are waiting.
    void AddAssetDataToQueue(const std::string& key, AssetGroup group, bool toTop);
    void DelAssetDataFromQueue(const std::string& key, AssetGroup group);

private:
    struct Entry {
        bool operator==(const Entry&) const = default;

        std::string key;
        AssetGroup group = AssetGroup::kImagePreview;
        std::string id;
    };

    void DoAwake() override;
    void FillSlots();
    std::deque<Entry>::iterator Find(const std::string& key, AssetGroup group);

    std::deque<Entry> entries;
    int loading = 0;
};

}  // namespace zelto::ZeltoBuilder
