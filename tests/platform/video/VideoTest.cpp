/*
 * Plays a film written on the spot and reads the shown frame back from the colour of its texture.
 * Film encodes the frame number as a shade of red, ShownFrame decodes it, and the fixture collects
 * the player's events in order.
 */
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Stage.h"
#include "platform/scene/Node.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoWriter.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

/// One second at ten frames a second. The upper half is blue; the lower half's red grows by 20 a frame.
std::string Film() {
    VideoWriter writer(40, 36, 10, 63);
    for (int frame = 0; frame < 10; ++frame) {
        const auto picture = Texture::Create(40, 36, {0, 0, 200, 255});
        // Row 0 is the bottom one, so this fills the lower half. The last frame has red 180, which
        // still fits a byte.
        std::ranges::fill(picture->EditRows(0, 18), Pixel{static_cast<std::uint8_t>(20 * frame), 0, 0, 255});
        writer.AddFrame(*picture);
    }
    return writer.Finish();
}

class VideoTest : public RuntimeTest {
protected:
    VideoTest() {
        player.started.Subscribe(this, [this] { events.push_back("started"); });
        player.ended.Subscribe(this, [this] { events.push_back("ended"); });
        player.failed.Subscribe(this, [this] { events.push_back("failed"); });
    }

    int ShownFrame() {
        DrawList list;
        Stage::I().Record(list, {1, 1});
        // Rounds to the nearest step of 20 to absorb coding losses: any red from 70 to 89 counts
        // as frame 4.
        return (player.GetTexture()->At(20, 4).r + 10) / 20;
    }

    VideoPlayer& player = Node::Create("Video").AddComponent<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoTest, PlaysPausesEndsAndPlaysAgain) {
    player.SetClip(VideoClip::Open(Film()));
    player.Play();
    // Play itself reports nothing; the event follows while frames run.
    EXPECT_TRUE(events.empty());
    RunFor(0.47);
    player.Pause();
    RunFor(1);
    // 0.47 seconds at ten frames a second is frame 4, and the paused second adds nothing.
    EXPECT_EQ(ShownFrame(), 4);
    EXPECT_NEAR(player.GetTexture()->At(20, 30).b, 200, 6);

    player.Play();
    RunFor(1);
    // Resuming after a pause counts as a start too.
    EXPECT_THAT(events, ElementsAre("started", "started", "ended"));
    EXPECT_EQ(player.Time(), 1);
    EXPECT_EQ(ShownFrame(), 9);

    player.Play();
    // Playing after the end begins at zero, so 0.17 seconds is frame 1.
    RunFor(0.17);
    EXPECT_EQ(ShownFrame(), 1);
}

TEST_F(VideoTest, AMissingOrDamagedClipFails) {
    EXPECT_FALSE(VideoClip::Open(Film().substr(0, 200)));
    player.LoadClip("Videos/none");
    player.Play();
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace zelto
