/*
 * Gets an asset's bytes from the reader by id and decodes them into the record: GIFs through
 * `GifLoader`, audio into a clip, and every other group into a texture.
 */
#include "content/loading/LocalAssetSource.h"

#include "content/loading/GifLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/Texture.h"

namespace zelto::ZeltoBuilder {

void LocalAssetSource::Fill(AssetData& asset) const {
    const std::optional<Bytes> file = read(asset.id);
    if (!file) return;
    if (asset.group == AssetGroup::kGif) {
        GifLoader::Fill(asset, *file);
    } else if (asset.group == AssetGroup::kAudio) {
        asset.audioClip = AudioClip::Decode(*file, asset.id);
    } else {
        asset.texture2D = Texture::Decode(*file);
    }
}

}  // namespace zelto::ZeltoBuilder
