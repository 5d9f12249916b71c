#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Texture.h"

namespace zelto {

/// Makes an Ogg Theora file of pictures, for the tools that make the app's own videos.
class VideoWriter {
public:
    /// `quality` runs from 0 to 63. Throws `std::invalid_argument` for settings that the format does not allow.
    VideoWriter(int width, int height, int framesPerSecond, int quality = 48);
    ~VideoWriter();

    /// The picture has the video's size; its alpha is ignored.
    void AddFrame(const Texture& picture);
    /// The bytes of the file. No frames can be added afterwards.
    std::string Finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder;
};

}  // namespace zelto
