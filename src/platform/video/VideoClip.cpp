/*
 * Splits an Ogg file into packets up front, sets a Theora decoder up from the first three and
 * keeps the rest as frames, indexed from 0. Showing a frame takes two steps in a fixed order:
 * `Seek` feeds packets until the decoder holds the wanted frame, then `Convert` turns its planes
 * into RGB rows. The decoder's state carries over between calls, which makes the next frame cheap
 * and an earlier one dearer.
 */
#include "platform/video/VideoClip.h"

#include <theora/theoradec.h>

#include <cstring>
#include <vector>

namespace zelto {
namespace {

using Packet = std::vector<unsigned char>;

constexpr std::size_t kHeaderCount = 3;

bool StartsTheora(ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

/// The packets of the first Theora stream.
std::vector<Packet> ReadPackets(std::string_view bytes) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    if (char* buffer = ogg_sync_buffer(&pages, static_cast<long>(bytes.size()))) {
        bytes.copy(buffer, bytes.size());
        ogg_sync_wrote(&pages, static_cast<long>(bytes.size()));
    }
    std::vector<Packet> packets;
    // Zeroed, so that clearing it at the end works even if no stream was found.
    ogg_stream_state stream{};
    bool found = false;
    for (ogg_page page; const int result = ogg_sync_pageout(&pages, &page);) {
        // A negative result means that bytes were skipped to find a page again; more pages may
        // follow.
        if (result < 0) continue;
        if (!found && StartsTheora(page)) found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // Pages of other streams carry another serial number, and `ogg_stream_pagein` refuses
        // them.
        if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
        for (ogg_packet packet; const int got = ogg_stream_packetout(&stream, &packet);) {
            if (got > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&pages);
    return packets;
}

ogg_packet View(Packet& packet, bool first = false) {
    return {.packet = packet.data(), .bytes = static_cast<long>(packet.size()), .b_o_s = first, .granulepos = -1};
}

/// By ITU-R BT.601, from its limited range.
Pixel ToRgb(int y, int cb, int cr) {
    // Fixed point with 8 fractional bits, where 128 rounds to the nearest. White has y = 235: 298
    // * 219 + 128 = 65390, and 65390 >> 8 is 255.
    const int luma = 298 * (y - 16) + 128, blue = cb - 128, red = cr - 128;
    const auto byte = [](int scaled) {
        return static_cast<std::uint8_t>(scaled < 0 ? 0 : scaled > 0xFFFF ? 255 : scaled >> 8);
    };
    return {byte(luma + 409 * red), byte(luma - 100 * blue - 208 * red), byte(luma + 516 * blue), 255};
}

}  // namespace

struct VideoClip::Decoder {
    Decoder() { th_info_init(&info); }
    ~Decoder() {
        th_decode_free(context);
        th_info_clear(&info);
    }

    bool Start(std::vector<Packet> packets) {
        if (packets.size() <= kHeaderCount) return false;
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        bool sound = true;
        for (std::size_t i = 0; sound && i < kHeaderCount; ++i) {
            // The decoder accepts the identification header only when it is marked as the stream's
            // first packet.
            ogg_packet header = View(packets[i], i == 0);
            sound = th_decode_headerin(&info, &comment, &setup, &header) > 0;
        }
        sound = sound && Texture::IsValidSize(info.frame_width, info.frame_height) &&
                Texture::IsValidSize(info.pic_width, info.pic_height);
        if (sound) context = th_decode_alloc(&info, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
        frames = std::move(packets);
        frames.erase(frames.begin(), frames.begin() + kHeaderCount);
        return context != nullptr;
    }

    void Seek(int frame) {
        if (frame + 1 == next) return;
        int from = frame;
        // Frames build on earlier ones, so decoding starts at a key frame or goes on from `next`.
        // With frame 9 held, `next` is 10: asking for 12 walks back to 10 and decodes 10 to 12, or
        // fewer if a key frame comes first. Asking for 5 walks back to its key frame, or to 0.
        for (; from > 0 && from != next; --from) {
            ogg_packet packet = View(frames[from]);
            if (th_packet_iskeyframe(&packet) == 1) break;
        }
        for (next = from; next <= frame; ++next) {
            const ogg_packet packet = View(frames[next]);
            th_decode_packetin(context, &packet, nullptr);
        }
    }

    void Convert(Texture& picture) const {
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(context, planes) != 0 || !planes[0].data) return;
        // 1 where the colour planes have half the length, as in both directions for 4:2:0, and 0
        // where they have all of it.
        const int xShift = planes[1].width < planes[0].width, yShift = planes[1].height < planes[0].height;
        const int left = static_cast<int>(info.pic_x), right = left + picture.Width();
        for (int row = 0; row < picture.Height(); ++row) {
            const int y = static_cast<int>(info.pic_y) + row;
            const unsigned char* luma = planes[0].data + y * planes[0].stride;
            const unsigned char* cb = planes[1].data + (y >> yShift) * planes[1].stride;
            const unsigned char* cr = planes[2].data + (y >> yShift) * planes[2].stride;
            // The first row of the planes goes to the texture's last row, as the two run in
            // opposite directions.
            Pixel* out = picture.EditRows(picture.Height() - 1 - row, 1).data();
            for (int x = left; x < right; ++x) *out++ = ToRgb(luma[x], cb[x >> xShift], cr[x >> xShift]);
        }
    }

    th_info info;
    th_dec_ctx* context = nullptr;
    std::vector<Packet> frames;
    /// The frame after the one that the context holds.
    int next = 0;
};

VideoClip::VideoClip() : decoder(std::make_unique<Decoder>()) {}
VideoClip::~VideoClip() = default;

std::unique_ptr<VideoClip> VideoClip::Open(std::string_view bytes) {
    std::unique_ptr<VideoClip> clip(new VideoClip);
    return clip->decoder->Start(ReadPackets(bytes)) ? std::move(clip) : nullptr;
}

int VideoClip::Width() const {
    return static_cast<int>(decoder->info.pic_width);
}

int VideoClip::Height() const {
    return static_cast<int>(decoder->info.pic_height);
}

int VideoClip::FrameCount() const {
    return static_cast<int>(decoder->frames.size());
}

double VideoClip::FramesPerSecond() const {
    return static_cast<double>(decoder->info.fps_numerator) / decoder->info.fps_denominator;
}

void VideoClip::DecodeInto(int frame, Texture& picture) {
    // `Convert` takes its range from the texture, so a larger one would make it read beyond the
    // picture.
    if (picture.Size() != Vec2(Width(), Height())) throw std::invalid_argument("The texture does not fit the video");
    // The upper bound is at least 0, because `Open` refuses a clip without frames.
    decoder->Seek(std::clamp(frame, 0, FrameCount() - 1));
    decoder->Convert(picture);
}

}  // namespace zelto
