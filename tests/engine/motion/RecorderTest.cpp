/*
 * Checks that a walked path can be recorded, written as text and replayed. The text counts in
 * tenths of a metre; points are gathered while no run is on, and a run then moves the walker along
 * them. The expected places follow from the pace, half a metre in 15 frames, so the two metres of
 * the corner path take 60.
 */
#include "MotionTest.h"
#include "engine/motion/movement/WRecorderBehavior.h"

namespace zelto {
namespace {

constexpr const char* kRecorder = "Move Recorder";
/// One metre to the right, then one up.
constexpr const char* kCorner = "0,0,0|10,0,0|10,10,0|";

class RecorderTest : public MotionTest {
protected:
    Object AddWalker(std::string_view name, const Properties& properties) {
        return AddCrate(name, -2, 0).NoCollider().With("WRecorderBehavior", kRecorder, properties);
    }
};

TEST(RecorderPathTest, TextIsWrittenShortAndReadWholeOrNotAtAll) {
    const std::vector<Vec3> path{{1.5f, -2, 0}, {1e-5f, 12345678, 0.0001f}};
    // Seven significant digits are kept, so 12345678 is written as 1.234568E+07.
    EXPECT_EQ(WRecorderBehavior::EncodePath(path), "1.5,-2,0|1E-05,1.234568E+07,0.0001|");
    // A fourth number in a point is ignored, and a last point without its closing bar is dropped.
    EXPECT_EQ(WRecorderBehavior::DecodePath("1E+01,2,3,4|1,0,0"), std::vector{Vec3(10, 2, 3)});
    EXPECT_EQ(WRecorderBehavior::DecodePath(""), std::vector<Vec3>());
    // An empty text is a path without points, but one malformed point voids the whole text.
    for (const char* text : {"0,0,0|1,2|", "0,x,0|", "|"}) EXPECT_FALSE(WRecorderBehavior::DecodePath(text)) << text;
}

TEST_F(RecorderTest, ARecordedPathReplays) {
    AddWalker("Walker", {{"RecordMovement", true}, {"EndActionType", "Stop"}});
    Load();
    // The step of 0.005 m is too short to be recorded, so four places give three points.
    for (const Vec2 place : {Vec2(-2, 0), Vec2(-1.995f, 0), Vec2(-1, 0), Vec2(-1, 1)}) {
        Call("Walker", "Base", "SetPosition", Vec3(place, 0));
        RunFrame();
    }
    BehaviorOf("Walker", kRecorder).SetProperty("RecordMovement", false);
    RunFrame();
    EXPECT_EQ(Property("Walker", kRecorder, "Path"), WValue("-20,0,0|-10,0,0|-10,10,0|"));

    for (int run = 0; run < 2; ++run) {
        Run();
        RunFrames(15);
        EXPECT_THAT(Position("Walker"), Near({-1.5f, 0}, 0.03f));
        EXPECT_FALSE(LineOf("Walker").IsEnabled());
        RunFor(3);
        EXPECT_THAT(Position("Walker"), Near({-1, 1}, 0.03f));
        Stop();
        EXPECT_TRUE(LineOf("Walker").IsEnabled());
    }
}

TEST_F(RecorderTest, ModesSpeedsAndDegeneratePaths) {
    // After 75 frames a walker has covered 2.5 m, which is 0.5 m into its second lap. "Continuous"
    // begins that lap where the first ended, at (-1, 1). "Backwards" wraps round from the start to
    // 1.5 m along the path, which is (1, 0.5).
    const struct {
        const char* name;
        Properties properties;
        Vec2 end;
    } cases[] = {
        {"absolute", {{"Path", kCorner}}, {0.5f, 0}},
        {"relative", {{"Path", kCorner}, {"StartPositionType", "Relative"}}, {-1.5f, 0}},
        {"continuous", {{"Path", kCorner}, {"StartPositionType", "Relative Continuous"}}, {-0.5f, 1}},
        {"backwards", {{"Path", kCorner}, {"Speed", -1.0}}, {1, 0.5f}},
        {"backwards once", {{"Path", kCorner}, {"Speed", -1.0}, {"EndActionType", "Stop"}}, {-2, 0}},
        {"still", {{"Path", kCorner}, {"Speed", 0.0}}, {0, 0}},
        {"doubled points", {{"Path", "0,0,0|0,0,0|10,0,0|10,0,0|10,10,0|"}}, {0.5f, 0}},
        {"no length", {{"Path", "5,5,0|5,5,0|5,5,0|"}}, {-2, 0}},
        {"one point", {{"Path", "5,5,0|"}}, {-2, 0}},
    };
    for (const auto& each : cases) AddWalker(each.name, each.properties);
    AddWalker("too fast", {{"Path", kCorner}, {"Speed", 1e30}});
    Play(75);
    for (const auto& each : cases) EXPECT_THAT(Position(each.name), Near(each.end, 0.08f)) << each.name;
    EXPECT_THAT(Position("too fast"), Near({0.5f, 0.5f}, 0.51f));
}

TEST_F(RecorderTest, ARecorderOutlivesTheLineThatItShared) {
    AddWalker("Walker", {{"Path", kCorner}, {"StartPositionType", "Relative Continuous"}});
    Load();
    WBehavior* second = SceneObject("Walker").AddBehavior("WRecorderBehavior");
    Run();
    // The line is shared, so the behaviour that goes must leave it usable for the one still
    // replaying.
    second->Destroy();
    RunFrames(75);
    EXPECT_THAT(Position("Walker"), Near({-0.5f, 1}, 0.08f));
}

}  // namespace
}  // namespace zelto
