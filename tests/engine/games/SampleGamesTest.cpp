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

class SampleGameTest : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    /// With the assets that the sandbox publishes for it, and no others.
    void LoadSample() {
        sandbox::Art art;
        for (const sandbox::GameAsset& asset : sample.assets) {
            const std::string file = art.Find(asset.key).value();
            AddAsset(asset.id, Bytes(file.begin(), file.end()));
        }
        const std::string project = sample.project();
        for (const Json& asset : Json::Parse(project)["Scenes"][0]["Assets"].Items())
            ASSERT_TRUE(host.assets.contains(asset["Asset UUID"].AsString())) << asset.Dump();
        ASSERT_TRUE(host.Load(project));
    }

    /// Plays a run to its score.
    float PlayRun(const ScriptedPlayer& player, const std::string& pictureName = {}) {
        const std::size_t runs = Scores().size();
        const int frameRate = player ? kPlayedFrameRate : kUntouchedFrameRate;
        Time::SetTargetFrameRate(frameRate);
        Run();
        int frames = 0;
        for (; Scores().size() == runs && frames <= 90 * frameRate; ++frames) {
            Point(player ? player(Environment()) : std::nullopt);
            RunFrame();
            if (frames == 18 * frameRate && !pictureName.empty()) Snapshot(pictureName);
        }
        Point(std::nullopt);
        EXPECT_GE(frames, 20 * frameRate);
        if (Scores().size() == runs) throw std::runtime_error("The run did not end");
        return Scores().back();
    }

    void Point(std::optional<Vec2> place) {
        if (place) Input::I().FeedMouseMove(ScreenPoint(*place));
        if (place.has_value() != Input::I().MouseButton(0)) Input::I().FeedMouseButton(0, place.has_value());
    }

    const sandbox::SampleGame& sample = sandbox::FindSampleGame(GetParam());
};

TEST_P(SampleGameTest, EndsByItselfAndRewardsPlaying) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const float untouched = PlayRun(nullptr);
    Stop();

    const float played = PlayRun(PlayerOf(sample.id), "Game-" + sample.id);

    if (sample.ranking == sandbox::Ranking::LowestTime) {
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

INSTANTIATE_TEST_SUITE_P(All, SampleGameTest,
                         ::testing::Values("cloud-hopper", "brick-storm", "star-drift", "tower-topple", "quick-tap"));

}  // namespace
}  // namespace zelto
