/*
 * Checks how drawings are kept in a folder between runs. Each call builds a new Art on the same
 * folder, as a later run would, so anything remembered must come from the file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "sandbox/core/Text.h"
#include "sandbox/pictures/Art.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCover = "cover-brick-storm.png";

class ArtTest : public ::testing::Test {
protected:
    ~ArtTest() override { fs::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    void Overwrite(const std::string& text) const { std::ofstream(folder / kCover, std::ios::binary) << text; }

    // The process id keeps test processes that run side by side apart.
    const fs::path folder = fs::temp_directory_path() / ("zelto-art-" + std::to_string(::getpid()));
};

TEST_F(ArtTest, KeepsADrawingForLaterRunsUntilItsSourceIsNewer) {
    const auto drawn = Art(folder).Find(kCover);
    ASSERT_TRUE(drawn);
    // Comparing inside EXPECT_TRUE keeps the picture's bytes out of a failure message.
    EXPECT_TRUE(ReadFile(folder / kCover) == *drawn);

    // No drawing yields this text, so getting it back proves that the file was read.
    Overwrite("kept");
    EXPECT_EQ(Art(folder).Find(kCover), "kept") << "a later run takes the kept file";

    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30);
    fs::last_write_time(folder / kCover, longAgo);
    EXPECT_TRUE(Art(folder).Find(kCover) == drawn) << "a drawing older than its source is drawn again";
    EXPECT_TRUE(ReadFile(folder / kCover) == *drawn);
}

TEST_F(ArtTest, KeepsNothingForAKeyThatNamesNoDrawing) {
    EXPECT_FALSE(Art(folder).Find("../" + std::string(kCover)));
    EXPECT_FALSE(Art(folder).Find("nothing.png"));
    EXPECT_FALSE(fs::exists(folder.parent_path() / kCover));
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
}

}  // namespace
}  // namespace sandbox
