/*
 * Loads the sample games with their published assets and plays them to their score, by script or
 * untouched. A scripted run must beat an untouched one and do better than the sample's mark for
 * weak play. PlayRun keeps a fixed order, which is to ask the player, feed the mouse and run a
 * frame, until a new score arrives. The remaining tests use single keys and taps to check the
 * rules of one game.
 */
#include "sandbox/games/SampleGames.h"

#include "engine/games/Players.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "sandbox/pictures/Art.h"
#include "support/Snapshot.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

/// A run that nobody plays needs fewer frames.
constexpr int kPlayedFrameRate = 30, kUntouchedFrameRate = 10;
// 18.4 seconds in at 30 frames a second, before the 20 seconds that a run must last.
constexpr int kPictureFrame = 552;

class SampleGameTest : public GameTest {
protected:
    /// With the assets that the sandbox publishes for it, and no others.
    void LoadSample(const std::string& id) {
        const sandbox::SampleGame& sample = sandbox::FindSampleGame(id);
        sandbox::Art art;
        for (const sandbox::GameAsset& asset : sample.assets) {
            const std::string file = art.Find(asset.key).value();
            AddAsset(asset.id, Bytes(file.begin(), file.end()));
        }
        const std::string project = sample.project();
        const Json document = Json::Parse(project);
        for (const Json& asset : document["Scenes"][0]["Assets"].Items())
            EXPECT_TRUE(host.assets.contains(asset["Asset UUID"].AsString())) << asset.Dump();
        // An exception ends the whole test, where an ASSERT would merely return from this helper.
        if (!host.Load(project)) throw std::runtime_error("The game did not load");
    }

    /// Plays a run to its score.
    float PlayRun(const ScriptedPlayer& player, const std::string& pictureName = {}) {
        // Earlier runs may have left scores, so the end shows as a growth of the list.
        const std::size_t runs = Scores().size();
        const int frameRate = player ? kPlayedFrameRate : kUntouchedFrameRate;
        Time::SetTargetFrameRate(frameRate);
        Run();
        int frames = 0;
        // The limit of 90 seconds ends the loop for a game that does not finish.
        for (; Scores().size() == runs && frames <= 90 * frameRate; ++frames) {
            Point(player ? player(Environment()) : std::nullopt);
            RunFrame();
            if (frames == kPictureFrame && !pictureName.empty()) Snapshot(pictureName);
        }
        Point(std::nullopt);
        EXPECT_GE(frames, 20 * frameRate);
        if (Scores().size() == runs) throw std::runtime_error("The run did not end");
        return Scores().back();
    }

    void Point(std::optional<Vec2> place) {
        // The move goes first, so that a press lands at the new place. The button is fed only when
        // its state changes, so a held button gives a drag.
        if (place) Input::I().FeedMouseMove(ScreenPoint(*place));
        if (place.has_value() != Input::I().MouseButton(0)) Input::I().FeedMouseButton(0, place.has_value());
    }

    /// Starts a run and waits out the countdown.
    void Begin(const std::string& id) {
        LoadSample(id);
        Run();
        RunFor(3);
    }
};

class EverySampleGameTest : public SampleGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EverySampleGameTest, EndsByItselfAndRewardsPlaying) {
    const sandbox::SampleGame& sample = sandbox::FindSampleGame(GetParam());
    LoadSample(sample.id);
    const float untouched = PlayRun(nullptr);
    Stop();

    const float played = PlayRun(PlayerOf(sample.id), "Game-" + sample.id);

    if (sample.ranking == sandbox::Ranking::LowestTime) {
        // A lower time is better, so the strong mark is the lower bound here.
        EXPECT_LT(played, untouched);
        EXPECT_THAT(played, ::testing::AllOf(::testing::Gt(sample.strongScore), ::testing::Lt(sample.weakScore)));
        return;
    }
    EXPECT_GT(played, untouched);
    EXPECT_GT(played, sample.weakScore);
    EXPECT_GE(Parameter("NbrOfCommon"), 3);

    RunFor(2);
    EXPECT_EQ(Parameter("Score"), played) << "play goes on behind the score window";
}

INSTANTIATE_TEST_SUITE_P(All, EverySampleGameTest,
                         ::testing::Values("cloud-hopper", "brick-storm", "star-drift", "tower-topple", "quick-tap"));

TEST_F(SampleGameTest, TheHopperHeedsTheArrowKeysAndPaysForAFall) {
    Begin("cloud-hopper");
    PressKey(KeyCode::LeftArrow);
    RunFor(1);
    EXPECT_NEAR(Position("Hopper").x, -1.55, 0.2);

    const float seconds = Parameter("Seconds left");
    Call("View", "Base", "MoveUp", 3.0f);
    // In one second the clock alone takes about 1, so a loss of 2 includes the price of the fall.
    ASSERT_TRUE(RunUntil([&] { return Parameter("Seconds left") <= seconds - 2; }, 1));
    RunFor(0.6);
    EXPECT_GT(Position("Hopper").y, Position("View").y - 2);
}

TEST_F(SampleGameTest, AWrongTapLocksTheBoardForASecond) {
    Begin("quick-tap");
    const auto tapTakes = [&](std::string_view tile) {
        Tap(ScreenPoint(Position(tile)));
        return Holds(tile, "Base", "IsHidden", true);
    };
    EXPECT_FALSE(tapTakes("Tile 2"));
    RunFor(0.4);
    Snapshot("Game-quick-tap-locked");
    EXPECT_FALSE(tapTakes("Tile 1"));
    RunFor(0.6);
    // About a second after the wrong tap the board is free again, and the tap in between has not
    // prolonged the lock.
    EXPECT_TRUE(tapTakes("Tile 1"));
}

}  // namespace
}  // namespace zelto
