#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/Texture.h"

namespace zelto {

/// The picture track of an Ogg Theora file, held in memory. Other tracks are passed over.
class VideoClip {
public:
    /// Null unless `bytes` hold such a track with at least one frame.
    static std::unique_ptr<VideoClip> Open(std::string_view bytes);
    ~VideoClip();

    int Width() const;
    int Height() const;
    int FrameCount() const;
    double FramesPerSecond() const;
    double Duration() const { return FrameCount() / FramesPerSecond(); }

    /// Writes a frame into a texture of the clip's size. Going forwards is cheapest. A damaged frame repeats the one
    /// before it.
    void DecodeInto(int frame, Texture& picture);

private:
    struct Decoder;
    VideoClip();

    std::unique_ptr<Decoder> decoder;
};

}  // namespace zelto
