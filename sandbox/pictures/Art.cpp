#include "sandbox/pictures/Art.h"

#include "platform/core/Files.h"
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

/// A drawing kept from an earlier run, unless its source has changed since.
std::optional<std::string> ReadKept(const fs::path& kept, const fs::path& source) {
    std::error_code error;
    const auto keptTime = fs::last_write_time(kept, error);
    if (error || keptTime < fs::last_write_time(source, error) || error) return std::nullopt;
    return ReadFile(kept);
}

/// Draws the file, or takes what was drawn from it in an earlier run.
std::string DrawFile(const fs::path& source, const fs::path& keptIn, const std::string& key,
                     std::string (*draw)(const std::string&)) {
    if (keptIn.empty()) return draw(ReadFile(source));
    if (auto kept = ReadKept(keptIn / key, source)) return *kept;
    std::string bytes = draw(ReadFile(source));
    zelto::Files::WriteText(keptIn / key, bytes);  // Whole or not at all; failing only costs drawing it again.
    return bytes;
}

std::string Animate(const std::string& svg) {
    return AnimateStrip(*Draw(svg));
}

/// The key comes from outside, so it is compared with the names of the files and only such a name becomes a path.
std::optional<std::string> MakeFromFile(const std::string& key, const fs::path& keptIn) {
    for (const auto& entry : fs::recursive_directory_iterator(zelto::Folders::BesideProgram("sandbox-art"))) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file()) continue;
        if (file.filename() == key) return ReadFile(file);
        if (file.extension() == ".svg" && file.stem().string() + ".png" == key)
            return DrawFile(file, keptIn, key, Rasterise);
        if (file.extension() == ".svg" && file.stem().string() + ".gif" == key)
            return DrawFile(file, keptIn, key, Animate);
    }
    return std::nullopt;
}

std::optional<std::string> Make(const std::string& key, const fs::path& keptIn) {
    if (auto avatar = MakeAvatar(key)) return avatar;
    return MakeFromFile(key, keptIn);
}

}  // namespace

Art::Art(std::filesystem::path keptIn) : keptIn(std::move(keptIn)) {}

std::optional<std::string> Art::Find(const std::string& key) {
    // Without a folder to keep them in, sandboxes of one process share what they draw: the files cannot change under
    // them, and tests that start a sandbox for each walk would otherwise draw every picture again.
    static std::mutex sharedMutex;
    static std::map<std::string, std::string> shared;
    const bool isShared = keptIn.empty();
    std::unique_lock lock(isShared ? sharedMutex : mutex);
    auto& known = isShared ? shared : made;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    lock.unlock();
    auto bytes = Make(key, keptIn);
    lock.lock();
    if (bytes) known.emplace(key, *bytes);
    return bytes;
}

std::string ContentTypeOf(const std::string& key) {
    for (const auto& [extension, type] : kContentTypes) {
        if (key.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

}  // namespace sandbox
