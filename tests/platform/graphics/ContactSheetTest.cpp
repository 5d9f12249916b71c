/*
 * Runs the contact sheet program on a folder of a thousand small pictures, each in a colour of its
 * own, and then looks for all those colours on the sheets it wrote. A leftover sheet with a high
 * number is put in the folder first and must be gone afterwards. The colours are the only link
 * between a picture and its place on a sheet, so they have to stay distinct and be drawn
 * unblended.
 */
#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/graphics/Texture.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;

/// A colour of its own for each of up to 1,000 pictures.
Pixel ColourOf(int index) {
    // Each decimal digit sets one channel, from 40 to 220: index 427 gives 180, 80, 120.
    const auto step = [](int digit) { return static_cast<std::uint8_t>(40 + digit * 20); };
    return {step(index % 10), step(index / 10 % 10), step(index / 100 % 10), 255};
}

int SheetsIn(const fs::path& folder) {
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), [](const fs::path& file) {
        return file.filename().string().starts_with("contact-sheet");
    }));
}

// The program that `make gallery` ends with, run as it runs it.
using ContactSheetTest = RuntimeTest;

TEST_F(ContactSheetTest, PutsAThousandPicturesOnSheetsThatCanEachBeDrawn) {
    constexpr int kCount = 1000;
    const fs::path folder = TempFolder() / "gallery";
    fs::create_directories(folder);
    for (int index = 0; index < kCount; ++index) {
        const auto picture = Texture::Create(9, 16, ColourOf(index));
        ASSERT_TRUE(Files::WriteText(folder / fmt::format("Window{:04}.png", index), picture->EncodePng()));
    }
    // Of a run with more sheets than this one needs.
    ASSERT_TRUE(Files::WriteText(folder / "contact-sheet-9.png", Texture::Create(9, 16)->EncodePng()));

    const fs::path program = Folders::BesideProgram("bin") / "zelto-contact-sheet";
    // The shell runs this command, and the quotes keep a path with spaces in one piece.
    ASSERT_EQ(std::system(fmt::format("'{}' '{}'", program.string(), folder.string()).c_str()), 0);
    EXPECT_FALSE(fs::exists(folder / "contact-sheet-9.png"));

    // One flag for each 24-bit colour, indexed by red, green and blue packed as below.
    std::vector<bool> drawn(1 << 24);
    const int sheets = SheetsIn(folder);
    // Sheets must be numbered from 1 without a gap, or a file named here will be missing.
    for (int number = 1; number <= sheets; ++number) {
        const fs::path file = folder / fmt::format("contact-sheet-{}.png", number);
        const auto sheet = Texture::Decode(Files::ReadText(file).value_or(""));
        ASSERT_TRUE(sheet) << file;
        for (const Pixel pixel : sheet->Pixels()) drawn[pixel.r << 16 | pixel.g << 8 | pixel.b] = true;
    }
    EXPECT_GT(sheets, 1);
    for (int index = 0; index < kCount; ++index) {
        const Pixel colour = ColourOf(index);
        EXPECT_TRUE(drawn[colour.r << 16 | colour.g << 8 | colour.b]) << "picture " << index;
    }
}

}  // namespace
}  // namespace zelto
