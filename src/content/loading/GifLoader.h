#pragma once

#include "content/AssetData.h"
#include "platform/scene/Task.h"

/// Fills a record with a GIF's file and its first frame. The callback gets null when the metadata makes no sense or the
/// download fails; a file that is cut off, malformed or too large counts as a failed download.
namespace zelto::ZeltoBuilder::GifLoader {

/// From the cache when that is fresh, else from the server. No callback without an id or an answer from the server.
Task<> Load(AssetDataPtr asset, bool forceProd, AssetCallback callback);
/// Downloads the record's `url` and caches it. An empty one calls back at once.
Task<> LoadGif_FullUrl(AssetDataPtr asset, AssetCallback callback);
/// A cached file that cannot be read leaves the record without bytes; one that does not decode throws. Both are
/// deleted.
void LocalLoadGif(const AssetDataPtr& asset, const AssetCallback& callback);

/// Gives the record the file and its first frame; false, changing nothing, unless the whole file is sound.
bool Fill(AssetData& asset, const Bytes& file);

}  // namespace zelto::ZeltoBuilder::GifLoader
