#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AssetData.h"
#include "platform/core/DateTime.h"

// Extensions include their dot.
namespace zelto::ZeltoBuilder {

namespace AssetPathMaker {

/// Where the asset's cache file lies. An id is anybody's text, so unless it is made of letters, digits, "-" and "_" the
/// file is named after its hash.
std::filesystem::path PathOf(const AssetData& asset, std::string_view extension);
/// As `PathOf`, and makes the group's folder.
std::filesystem::path MakePath(const AssetData& asset, std::string_view extension);

}  // namespace AssetPathMaker

/// The downloaded files in the app's data folder: a folder for each group, a file for each asset id, and no index.
namespace LocalAssetCache {

bool IsAssetCached(const AssetData& asset, std::string_view extension);
/// The first of `variants` under which the asset is cached.
std::optional<std::string> IsAssetCached(const AssetData& asset, const std::vector<std::string>& variants);
/// Whether the file exists and was written after `updatedAt`, which is in UTC.
bool IsFresh(const AssetData& asset, std::string_view extension, DateTime updatedAt);

std::optional<Bytes> ReadAsset(const AssetData& asset, std::string_view extension);
/// The file is replaced whole or not at all. A failure is only logged: the content is good without it.
void StoreAsset(const AssetData& asset, std::string_view extension, ByteView bytes);
void StoreAsset(const std::filesystem::path& path, ByteView bytes);
void RemoveAsset(const AssetData& asset, std::string_view extension);

/// Removes the drafts that writes into the groups' folders left when the process died before they were done. Call it
/// before anything is cached.
void RemoveDrafts();
/// Deletes the files directly inside each group's folder. Throws `std::filesystem::filesystem_error`.
void ClearAssetsCache();

}  // namespace LocalAssetCache
}  // namespace zelto::ZeltoBuilder
