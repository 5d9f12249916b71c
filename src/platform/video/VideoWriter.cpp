/*
 * Encodes textures into an Ogg Theora file that grows in a string. The constructor writes the
 * headers, and each `AddFrame` takes the previous frame's packets out before it hands the encoder
 * a new picture. The latest frame therefore waits in the encoder until the next call, or until
 * `Finish` marks it as the last. `Finish` moves the string out, so it ends the writer's use.
 */
#include "platform/video/VideoWriter.h"

#include <theora/theoraenc.h>

#include <stdexcept>
#include <vector>

namespace zelto {
namespace {

/// Frames are coded in blocks of this side.
constexpr int kBlock = 16;

// Rounds up to whole blocks: 16 stays 16, and 17 becomes 32.
int Padded(int length) {
    return (length + kBlock - 1) / kBlock * kBlock;
}

/// One plane of a frame by ITU-R BT.601: `offset` plus the weighted channels, averaged over squares of `step` pixels.
std::vector<unsigned char> Plane(const Texture& picture, int step, int offset, glm::ivec3 weights) {
    const int width = Padded(picture.Width()), height = Padded(picture.Height());
    std::vector<unsigned char> plane;
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            int sum = 0;
            for (int i = 0; i < step * step; ++i) {
                // The padding asks for pixels beyond the picture, so `At` has to answer for them:
                // a width of 20, padded to 32, reads columns 20 to 31, and rows below the bottom
                // are negative.
                const Pixel pixel = picture.At(x + i % step, picture.Height() - 1 - y - i / step);
                sum += weights.r * pixel.r + weights.g * pixel.g + weights.b * pixel.b;
            }
            // The weights are in 1/256, and 128 rounds. White luma gives (220 * 255 + 128) >> 8 =
            // 219, plus 16 is 235. The colour weights add up to 0, so any grey gives 128.
            plane.push_back(static_cast<unsigned char>(offset + ((sum / (step * step) + 128) >> 8)));
        }
    }
    return plane;
}

}  // namespace

struct VideoWriter::Encoder {
    Encoder() { ogg_stream_init(&stream, 1); }
    ~Encoder() {
        // Null if the settings were refused, which the encoder library allows here.
        th_encode_free(context);
        ogg_stream_clear(&stream);
    }

    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(context, &comment, &packet) > 0;) {
            ogg_stream_packetin(&stream, &packet);
            // Flushing after each header ends its page, as Ogg Theora wants the first header alone
            // on the first page.
            WritePages(ogg_stream_flush);
        }
        th_comment_clear(&comment);
    }

    /// A frame is written only once it is known whether it is the last.
    void WritePendingFrame(bool last) {
        for (ogg_packet packet; th_encode_packetout(context, last, &packet) > 0;) ogg_stream_packetin(&stream, &packet);
        // `ogg_stream_pageout` gives out a page only when enough data has gathered; at the end the
        // rest must be forced out.
        WritePages(last ? ogg_stream_flush : ogg_stream_pageout);
    }

    void WritePages(int (*take)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; take(&stream, &page) != 0;) {
            file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    th_enc_ctx* context = nullptr;
    ogg_stream_state stream;
    std::string file;
};

VideoWriter::VideoWriter(int width, int height, int framesPerSecond, int quality)
    : encoder(std::make_unique<Encoder>()) {
    th_info info;
    th_info_init(&info);
    info.frame_width = Padded(width);
    info.frame_height = Padded(height);
    info.pic_width = width;
    info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    // Colour at half the width and height, which the step of 2 and the halved planes in `AddFrame`
    // must match.
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    if (Texture::IsValidSize(width, height) && framesPerSecond > 0) encoder->context = th_encode_alloc(&info);
    if (!encoder->context) throw std::invalid_argument("A video cannot have these settings");
    encoder->WriteHeaders();
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::AddFrame(const Texture& picture) {
    encoder->WritePendingFrame(false);
    auto luma = Plane(picture, 1, 16, {66, 129, 25});
    auto cb = Plane(picture, 2, 128, {-38, -74, 112});
    auto cr = Plane(picture, 2, 128, {112, -94, -18});
    const int width = Padded(picture.Width()), height = Padded(picture.Height());
    th_ycbcr_buffer planes = {{width, height, width, luma.data()},
                              {width / 2, height / 2, width / 2, cb.data()},
                              {width / 2, height / 2, width / 2, cr.data()}};
    if (th_encode_ycbcr_in(encoder->context, planes) != 0)
        throw std::invalid_argument("The video cannot take this frame");
}

std::string VideoWriter::Finish() {
    encoder->WritePendingFrame(true);
    return std::move(encoder->file);
}

}  // namespace zelto
