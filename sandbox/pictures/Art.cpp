#include "sandbox/pictures/Art.h"

#include "platform/core/Folders.h"
#include "platform/graphics/ImageCodecs.h"
#include "sandbox/core/Text.h"
#include "sandbox/pictures/Animation.h"
#include "sandbox/pictures/Avatar.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAvatarPrefix = "avatar-";
constexpr int kAvatarCount = 1000;

constexpr std::pair<const char*, const char*> kContentTypes[] = {{".png", "image/png"},   {".jpg", "image/jpeg"},
                                                                 {".jpeg", "image/jpeg"}, {".gif", "image/gif"},
                                                                 {".wav", "audio/wav"},   {".ogg", "audio/ogg"}};

zelto::TexturePtr Draw(const std::string& svg) {
    auto picture = zelto::ImageCodecs::RasteriseSvg(svg, 0);
    if (!picture) throw std::runtime_error("a drawing cannot be read");
    return picture;
}

std::string Rasterise(const std::string& svg) {
    return zelto::ImageCodecs::EncodePng(*Draw(svg));
}

std::optional<std::string> MakeAvatar(const std::string& key) {
    if (!key.starts_with(kAvatarPrefix) || !key.ends_with(".png")) return std::nullopt;
    const auto number =
        ParseInteger(std::string_view(key).substr(kAvatarPrefix.size(), key.rfind('.') - kAvatarPrefix.size()));
    if (!number || *number < 0 || *number >= kAvatarCount) return std::nullopt;
    return Rasterise(AvatarSvg(static_cast<unsigned>(*number)));
}

/// The key comes from outside, so it is compared with the names of the files and never becomes part of a path.
std::optional<std::string> MakeFromFile(const std::string& key) {
    for (const auto& entry : fs::recursive_directory_iterator(zelto::Folders::BesideProgram("sandbox-art"))) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file()) continue;
        if (file.filename() == key) return ReadFile(file);
        if (file.extension() == ".svg" && file.stem().string() + ".png" == key) return Rasterise(ReadFile(file));
        if (file.extension() == ".svg" && file.stem().string() + ".gif" == key)
            return AnimateStrip(*Draw(ReadFile(file)));
    }
    return std::nullopt;
}

std::optional<std::string> Make(const std::string& key) {
    if (auto avatar = MakeAvatar(key)) return avatar;
    return MakeFromFile(key);
}

}  // namespace

std::optional<std::string> Art::Find(const std::string& key) {
    std::unique_lock lock(mutex);
    if (const auto known = made.find(key); known != made.end()) return known->second;
    lock.unlock();
    auto bytes = Make(key);
    lock.lock();
    if (bytes) made.emplace(key, *bytes);
    return bytes;
}

std::string ContentTypeOf(const std::string& key) {
    for (const auto& [extension, type] : kContentTypes) {
        if (key.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

}  // namespace sandbox
