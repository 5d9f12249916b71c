/*
 * Makes thumbnails from a picture in the temporary folder and destroys the maker while work is
 * queued. The futures outlive the maker, so they show which requests were finished and which were
 * dropped.
 */
#include <gtest/gtest.h>

#include "app/accounts/avatars/ThumbnailMaker.h"
#include "platform/core/Files.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;

TEST(ThumbnailMakerTest, EndingWaitsForTheOneBeingMadeAndDropsTheRest) {
    const auto file = std::filesystem::temp_directory_path() / "zelto-thumbnail-maker-test.png";
    ASSERT_TRUE(Files::WriteText(file, Texture::Create(2400, 1800, Pixel{200, 40, 90, 255})->EncodePng()));

    std::vector<std::future<TexturePtr>> thumbnails;
    {
        ThumbnailMaker maker;
        // get waits for this one, so it is out of the way before the four below are queued.
        const TexturePtr first = maker.Make(file, 64).get();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Width(), 64);
        EXPECT_EQ(first->Height(), 64);
        for (int picture = 0; picture < 4; ++picture) thumbnails.push_back(maker.Make(file, 64));
    }  // At most the first of them has begun.
    int dropped = 0;
    for (std::future<TexturePtr>& thumbnail : thumbnails) {
        // A wait of zero seconds only looks: the destructor must already have settled the future.
        ASSERT_EQ(thumbnail.wait_for(0s), std::future_status::ready) << "nothing goes on after the end";
        try {
            EXPECT_TRUE(thumbnail.get());
        } catch (const std::future_error&) {
            // A promise destroyed without a value makes get throw. With at most one of four begun,
            // at least 4 - 1 = 3 are dropped.
            ++dropped;
        }
    }
    EXPECT_GE(dropped, 3);
    // The temporary maker lives until the whole expression ends, so get returns before it is
    // destroyed. A missing picture gives null, not an exception.
    EXPECT_EQ(ThumbnailMaker().Make(file.string() + ".none", 64).get(), nullptr);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zelto
