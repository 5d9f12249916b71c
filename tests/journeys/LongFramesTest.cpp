/*
 * Checks that the splash, lobby and pre-play waits last their full length even when frames are
 * long. One subscriber notes when each wait begins and ends, and another stretches a frame in the
 * middle of each. Both are set up before the launch, because the first waits begin there.
 */
#include <map>

#include "platform/core/Trace.h"
#include "platform/scene/FramePhases.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

/// What the frame in which a wait begins has done before it, and the length of a frame in the middle of the wait.
constexpr double kLateInFrame = 0.25;
constexpr double kLongFrame = 0.4;

using LongFramesTest = JourneyTest;

TEST_F(LongFramesTest, EveryPrescribedWaitLastsItsWholeLengthHoweverLongTheFrames) {
    // In seconds. A wait that runs on this journey needs an entry here, since `at(name)` throws
    // for an unknown name.
    const std::map<std::string, double> prescribed = {{"splash", 0.5}, {"lobby", 1}, {"pre-play", 1}};
    struct Wait {
        double begun = -1;
        double ended = -1;
        bool hadLongFrame = false;
    };
    std::map<std::string, Wait> waits;
    Trace& trace = Service<Trace>();
    trace.SetOn(true);
    trace.onStamp.Subscribe(this, [&](const Trace::Stamp& stamp) {
        if (stamp.step == Trace::Step::WaitBegun) {
            // The clock moves before `begun` is read. A wait counted from the start of its frame
            // would therefore end 0.25 seconds early and fail below.
            TestClock().Advance(kLateInFrame);
            waits[stamp.what] = {.begun = TestClock().Seconds()};
        }
        if (stamp.step == Trace::Step::WaitEnded) waits[stamp.what].ended = TestClock().Seconds();
    });
    Service<FramePhases>().replies.Subscribe(this, [&] {
        for (auto& [name, wait] : waits) {
            // The splash gets its long frame once more than 0.25 of its 0.5 seconds have passed.
            // The exchange sets the flag in the same step, so it happens once per wait.
            const bool isHalfway = wait.ended < 0 && TestClock().Seconds() - wait.begun > prescribed.at(name) / 2;
            if (isHalfway && !std::exchange(wait.hadLongFrame, true)) TestClock().Advance(kLongFrame);
        }
    });
    ServeTinyGame(10);

    LaunchToLobby();
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    WaitForPlayButton();

    for (const auto& [name, length] : prescribed) {
        ASSERT_TRUE(waits.contains(name)) << "No " << name << " wait";
        const Wait& wait = waits[name];
        ASSERT_GE(wait.ended, 0) << "The " << name << " wait did not end";
        EXPECT_TRUE(wait.hadLongFrame) << name;
        EXPECT_GE(wait.ended - wait.begun, length - 1e-6) << "The " << name << " wait ended early";
    }
    trace.onStamp.Unsubscribe(this);
}

}  // namespace
}  // namespace zelto
