// zelto-contact-sheet DIR: puts the pictures in DIR side by side, under their names, in DIR/contact-sheet-1.png and as
// many more sheets as they need.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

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

// Used both to name the sheets and to recognise them later, so the two stay in step.
constexpr std::string_view kSheetPrefix = "contact-sheet";
constexpr Vec2 kThumbnail{216, 384};
constexpr float kGap = 16, kCaptionHeight = 24;
// 232 by 424: a thumbnail, its caption and one gap on each axis. The gap before the first column
// and row is added once in SizeFor.
constexpr Vec2 kCell{kThumbnail.x + kGap, kThumbnail.y + kCaptionHeight + kGap};

class Sheet final : public Drawable {
public:
    // The smaller of the two ratios keeps the whole picture inside the thumbnail: 800 by 600 gives
    // 0.27 and 0.64, so it becomes 216 by 162. Smaller pictures are enlarged in the same way. The
    // lower bound of 1 keeps a very thin picture from being rounded to nothing.
    void Add(std::string name, const Texture& picture) {
        const Vec2 room = kThumbnail / picture.Size();
        const glm::ivec2 size = glm::max(glm::round(picture.Size() * std::min(room.x, room.y)), 1.0f);
        pictures.emplace_back(std::move(name), picture.Resized(size.x, size.y));
    }

    void Clear() { pictures.clear(); }

    /// As many columns as make a sheet of `count` pictures roughly 4:3.
    static int ColumnsFor(int count) { return std::max(static_cast<int>(std::ceil(std::sqrt(count * 2.4))), 1); }
    // Ten pictures get 5 columns and 2 rows, which makes 1176 by 864. Two pictures would get 3
    // columns, but the width counts just the 2 in use, so no empty column is left.
    static Vec2 SizeFor(int count) {
        const int columns = ColumnsFor(count);
        return Vec2(std::min(count, columns), (count + columns - 1) / columns) * kCell + kGap;
    }
    /// How many of `count` pictures go on each sheet, so that they take the fewest sheets small enough to be drawn.
    static int CountPerSheet(int count) {
        // Tries one sheet, then two and so on, rounding the share up: 100 pictures give 100, 50,
        // 34, 25. The share falls to 1 at the latest when there are as many sheets as pictures, so
        // the loop relies on a single-picture sheet of 248 by 440 being valid.
        for (int sheets = 1;; ++sheets) {
            const int each = (count + sheets - 1) / sheets;
            const glm::ivec2 size = SizeFor(each);
            if (Texture::IsValidSize(size.x, size.y)) return each;
        }
    }

    int Columns() const { return ColumnsFor(static_cast<int>(pictures.size())); }
    Vec2 Size() const { return SizeFor(static_cast<int>(pictures.size())); }

    // Columns and size follow from the pictures now held, so a shorter last sheet gets a layout of
    // its own.
    void Draw(DrawList& list) override {
        list.Fill(Color::Hex(0xE9E7F2));
        TextBlock caption;
        caption.SetStyle(
            {.font = {.weight = Font::kSemiBold}, .size = 13, .wrap = false, .minSize = 9, .ellipsis = true});
        for (int index = 0; const auto& [name, picture] : pictures) {
            const float left = kGap + kCell.x * (index % Columns());
            // Here y grows upwards, and this is the line between caption and picture: the caption
            // stands on it and the picture hangs from it. On a sheet of one row it is 440 - 16 -
            // 24 = 400, and a full thumbnail reaches down to 16, the lower gap.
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

// The start of the name alone decides, so any picture named this way is left off the sheets and
// removed with them.
bool IsSheet(const fs::path& file) {
    return file.filename().string().starts_with(kSheetPrefix);
}

/// Sorted by name; the sheets of an earlier run are none of them.
std::vector<fs::path> PicturesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".png" && !IsSheet(file)) files.push_back(file);
    }
    // Thrown before anything is removed, so a folder without pictures keeps its old sheets.
    if (files.empty()) throw std::runtime_error("There are no pictures in " + folder.string());
    // A directory is listed in no particular order, and the sheets should come out the same each
    // time.
    std::ranges::sort(files);
    return files;
}

/// So that the sheets in the folder are all of this run, however many an earlier one made.
void RemoveSheetsIn(const fs::path& folder) {
    // The names are collected first because a directory iterator does not promise what it shows
    // once files are removed during the walk.
    std::vector<fs::path> sheets;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".png" && IsSheet(file)) sheets.push_back(file);
    }
    for (const fs::path& sheet : sheets) fs::remove(sheet);
}

void MakeSheets(const fs::path& folder) {
    const std::vector<fs::path> files = PicturesIn(folder);
    RemoveSheetsIn(folder);
    const Runtime runtime(std::make_unique<ManualClock>(), 0);
    auto& sheet = Node::Create("Sheet").AddComponent<Sheet>();
    sheet.SetSpace(DrawSpace::Overlay);
    Renderer::I().StartOffscreen();
    const auto perSheet = static_cast<std::size_t>(Sheet::CountPerSheet(static_cast<int>(files.size())));
    // With 100 files and 34 to a sheet, this starts at 0, 34 and 68. The last sheet takes the
    // remaining 32, and 68 / 34 + 1 gives it number 3.
    for (std::size_t first = 0; first < files.size(); first += perSheet) {
        sheet.Clear();
        for (const fs::path& file : std::span(files).subspan(first, std::min(perSheet, files.size() - first))) {
            // An unreadable file is passed on as empty data, and a null result is reported with
            // the file's name. Just the reduced copy is kept in the sheet.
            const auto picture = Texture::Decode(Files::ReadText(file).value_or(""));
            if (!picture) throw std::runtime_error("Cannot read " + file.string());
            sheet.Add(file.stem(), *picture);
        }
        const glm::ivec2 size = sheet.Size();
        // The screen takes the sheet's size before the capture, because each sheet may differ from
        // the one before.
        Screen::I().Resize(size.x, size.y);
        const fs::path name = fmt::format("{}-{}.png", kSheetPrefix, first / perSheet + 1);
        if (!Files::WriteText(folder / name, Renderer::I().Capture(size.x, size.y)->EncodePng())) {
            throw std::runtime_error("Cannot write to " + folder.string());
        }
    }
}

}  // namespace
}  // namespace zelto

// The try block is the whole function body, so wrong usage and failed work both end as one line on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("Usage: zelto-contact-sheet DIR");
    zelto::MakeSheets(argv[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
