/*
 * Maps an asset to a single path built from its group, id and extension, and stores, dates, reads
 * and deletes the file there. The disk holds the only state, so each call works the path out
 * afresh through `PathOf`, and a file is found again only with the group, id and extension it was
 * stored under. Storing an asset goes through `MakePath`, because the group's folder may not exist
 * yet; the other calls never create it.
 */
#include "content/loading/LocalAssetCache.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "foundation/MathUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace zelto::ZeltoBuilder {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(AssetGroup group) {
    return Service<Folders>().data / AssetGroupExtension::GetString(group);
}

// Takes `unsigned char` because `isalnum` is undefined for negative values, and tests for ASCII
// first so that the locale cannot let other letters in. "../x" fails on its dots and slash, and an
// empty id fails too, so both are hashed.
bool IsSafeFileName(std::string_view id) {
    const auto isSafe = [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_'; };
    return !id.empty() && std::ranges::all_of(id, isSafe);
}

void RequireText(std::string_view value, std::string_view name) {
    if (value.empty()) throw std::invalid_argument(fmt::format("Value cannot be null or empty. ({})", name));
}

}  // namespace

fs::path AssetPathMaker::PathOf(const AssetData& asset, std::string_view extension) {
    RequireText(extension, "ext");
    const std::string name = IsSafeFileName(asset.id) ? asset.id : MathUtils::GetHash(asset.id);
    return FolderOf(asset.group) / (name + std::string(extension));
}

fs::path AssetPathMaker::MakePath(const AssetData& asset, std::string_view extension) {
    Files::CreateFolder(FolderOf(asset.group));
    return PathOf(asset, extension);
}

bool LocalAssetCache::IsAssetCached(const AssetData& asset, std::string_view extension) {
    std::error_code ignored;
    return fs::is_regular_file(AssetPathMaker::PathOf(asset, extension), ignored);
}

std::optional<std::string> LocalAssetCache::IsAssetCached(const AssetData& asset,
                                                          const std::vector<std::string>& variants) {
    // The order of `variants` decides: with {".png", ".jpg"} and both files on disk, the answer is
    // ".png".
    for (const std::string& extension : variants) {
        if (IsAssetCached(asset, extension)) return extension;
    }
    return std::nullopt;
}

bool LocalAssetCache::IsFresh(const AssetData& asset, std::string_view extension, DateTime updatedAt) {
    std::error_code error;
    const auto written = fs::last_write_time(AssetPathMaker::PathOf(asset, extension), error);
    // A missing file ends here as well, so it counts as stale rather than as an error.
    if (error) return false;
    // The file clock may have another epoch, hence the conversion to system time. Rounding down
    // and the strict comparison make a file written in the same tick as `updatedAt` stale.
    return updatedAt < DateTime(std::chrono::floor<UtcTime::duration>(std::chrono::file_clock::to_sys(written)));
}

std::optional<Bytes> LocalAssetCache::ReadAsset(const AssetData& asset, std::string_view extension) {
    return Files::Read(AssetPathMaker::PathOf(asset, extension));
}

void LocalAssetCache::StoreAsset(const AssetData& asset, std::string_view extension, ByteView bytes) {
    StoreAsset(AssetPathMaker::MakePath(asset, extension), bytes);
}

void LocalAssetCache::StoreAsset(const fs::path& path, ByteView bytes) {
    // An empty path is a caller's mistake and throws, unlike a failed write.
    RequireText(path.native(), "path");
    if (!Files::Write(path, bytes)) Log::Warning("[LocalAssetCache]: cannot write {}", path.string());
}

void LocalAssetCache::RemoveAsset(const AssetData& asset, std::string_view extension) {
    std::error_code ignored;
    fs::remove(AssetPathMaker::PathOf(asset, extension), ignored);
}

void LocalAssetCache::RemoveDrafts() {
    // Counts through the enum's values from 0 up to and including `kMaxNum`, so a group with a
    // value outside that range would be passed over.
    for (int group = 0; group <= static_cast<int>(AssetGroup::kMaxNum); ++group) {
        Files::RemoveDrafts(FolderOf(static_cast<AssetGroup>(group)));
    }
}

void LocalAssetCache::ClearAssetsCache() {
    for (int group = 0; group <= static_cast<int>(AssetGroup::kMaxNum); ++group) {
        const fs::path folder = FolderOf(static_cast<AssetGroup>(group));
        // A group that has stored nothing may have no folder, and the iterator would throw on it.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory()) fs::remove(entry.path());
        }
    }
}

}  // namespace zelto::ZeltoBuilder
