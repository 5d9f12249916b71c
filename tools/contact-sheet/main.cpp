// zelto-contact-sheet DIR: puts the pictures in DIR side by side, under their names, in DIR/contact-sheet.png.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Runtime.h"
#include "platform/text/TextBlock.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSheetName = "contact-sheet.png";
constexpr Vec2 kThumbnail{216, 384};
constexpr float kGap = 16, kCaptionHeight = 24;
constexpr Vec2 kCell{kThumbnail.x + kGap, kThumbnail.y + kCaptionHeight + kGap};

class Sheet final : public Drawable {
public:
    void Add(std::string name, const Texture& picture) {
        const Vec2 room = kThumbnail / picture.Size();
        const glm::ivec2 size = glm::max(glm::round(picture.Size() * std::min(room.x, room.y)), 1.0f);
        pictures.emplace_back(std::move(name), picture.Resized(size.x, size.y));
    }

    /// As many columns as make the sheet roughly 4:3.
    int Columns() const { return std::max(static_cast<int>(std::ceil(std::sqrt(pictures.size() * 2.4))), 1); }

    Vec2 Size() const {
        const int count = static_cast<int>(pictures.size());
        return Vec2(std::min(count, Columns()), (count + Columns() - 1) / Columns()) * kCell + kGap;
    }

    void Draw(DrawList& list) override {
        list.Fill(Color::Hex(0xE9E7F2));
        TextBlock caption;
        caption.SetStyle(
            {.font = {.weight = Font::kSemiBold}, .size = 13, .wrap = false, .minSize = 9, .ellipsis = true});
        for (int index = 0; const auto& [name, picture] : pictures) {
            const float left = kGap + kCell.x * (index % Columns());
            const float top = Size().y - kGap - kCaptionHeight - kCell.y * (index / Columns());
            caption.SetText(name);
            caption.SetBox({left, top, kThumbnail.x, kCaptionHeight});
            caption.Draw(list, {.color = Color::Hex(0x333333)});
            const Vec2 size = picture->Size();
            list.DrawBox({.rect = {left, top - size.y, size.x, size.y}, .radii = 8, .texture = picture});
            ++index;
        }
    }

private:
    std::vector<std::pair<std::string, TexturePtr>> pictures;
};

std::vector<fs::path> PicturesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".png" && file.filename() != kSheetName) files.push_back(file);
    }
    if (files.empty()) throw std::runtime_error("There are no pictures in " + folder.string());
    std::ranges::sort(files);
    return files;
}

void MakeSheet(const fs::path& folder) {
    const Runtime runtime(std::make_unique<ManualClock>(), 0);
    auto& sheet = Node::Create("Sheet").AddComponent<Sheet>();
    sheet.SetSpace(DrawSpace::Overlay);
    for (const fs::path& file : PicturesIn(folder)) {
        const auto picture = Texture::Decode(Files::ReadText(file).value_or(""));
        if (!picture) throw std::runtime_error("Cannot read " + file.string());
        sheet.Add(file.stem(), *picture);
    }
    const glm::ivec2 size = sheet.Size();
    Screen::I().Resize(size.x, size.y);
    Renderer::I().StartOffscreen();
    if (!Files::WriteText(folder / kSheetName, Renderer::I().Capture(size.x, size.y)->EncodePng())) {
        throw std::runtime_error("Cannot write to " + folder.string());
    }
}

}  // namespace
}  // namespace zelto

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("Usage: zelto-contact-sheet DIR");
    zelto::MakeSheet(argv[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
