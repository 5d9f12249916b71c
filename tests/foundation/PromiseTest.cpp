/*
 * Builds chains of steps and routines, advances the frames and checks what ran and in which order.
 * Most tests collect marks in one string through Note and NoteAfter, so its final text shows the
 * order as well as what was left out. The fixture owns that string, and the closures and routines
 * write to it through this.
 */
#include "foundation/CoroutineRunner.h"
#include "foundation/Do.h"
#include "platform/scene/Scene.h"
#include "support/RuntimeTest.h"

namespace zelto::UThen {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Ticker final : public Component {
public:
    Routine Tick(int* count) {
        for (;;) {
            co_await NextFrame();
            *count += step;
        }
    }

private:
    // Read through this at each tick, so the routine must not go on once its component is gone.
    int step = 1;
};

Routine Sleep(double seconds) {
    // With 0 the routine ends without ever waiting, which is the case of a first step that is over
    // before a second is added.
    if (seconds > 0) co_await Seconds(seconds);
}

class PromiseTest : public RuntimeTest {
protected:
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Task<> NoteAfter(Promise promise, char mark) {
        co_await promise;
        notes += mark;
    }

    std::string notes;
};

TEST_F(PromiseTest, StepsRunInOrderAndLateOnesNever) {
    const Promise promise = Do::WaitForEndOfFrame().ThenDo(Note('a')).ThenWaitForSeconds(1).ThenDo(Note('b'));
    NoteAfter(promise, 'c');
    // An empty promise is already over, so the '0' is noted at once, ahead of the 'a' that waits
    // for the frame.
    NoteAfter(Promise::Create(), '0');
    RunFrame();
    EXPECT_EQ(notes, "0a");
    RunFor(1.1);
    EXPECT_EQ(notes, "0abc");

    promise.ThenDo(Note('x')).ThenWaitForEndOfFrame();
    RunFrames(2);
    EXPECT_EQ(notes, "0abc");
}

TEST_F(PromiseTest, AFirstStepThatIsAlreadyOverLosesNoAction) {
    Do::Run(Sleep(0)).ThenDo(Note('a'));
    Do::Run(NoteAfter(Promise::Create(), '0')).ThenDo(Note('b'));
    Do::Yield(Until([] { return true; })).ThenDo(Note('c'));
    RunFrame();
    EXPECT_EQ(notes, "0abc");
}

TEST_F(PromiseTest, ARoutineRunsAlongsideTheStepsBeforeIt) {
    // The routine starts together with the wait, not after it, so the chain ends at 3 seconds and
    // not at 5.
    const Promise promise = Do::WaitFor(2).ThenRun(Sleep(3));
    RunFor(2.9);
    EXPECT_TRUE(promise.KeepWaiting());
    RunFor(0.2);
    EXPECT_FALSE(promise.KeepWaiting());
}

TEST_F(PromiseTest, MisuseThrowsAndAThrowingActionEndsItsChain) {
    EXPECT_THAT([&] { Promise::Create().ThenDo(Note('x')); },
                ThrowsMessage<std::logic_error>(HasSubstr("First instruction in a chain can't be an Action.")));
    EXPECT_THAT([] { Do::Local::WaitFor(1).Global(); }, ThrowsMessage<std::logic_error>(HasSubstr("'global'")));
    EXPECT_THROW(Do::Run(Routine()), std::invalid_argument);

    ExpectError("broken step");
    Do::WaitFor(0).ThenDo([] { throw std::runtime_error("broken step"); }).ThenDo(Note('x'));
    RunFrames(2);
    EXPECT_EQ(notes, "");
}

TEST_F(PromiseTest, OnlyGlobalChainsOutliveTheScene) {
    Do::WaitFor(1).ThenDo(Note('l'));
    Do::Global::WaitFor(1).ThenDo(Note('g'));
    Scene::Register("Next", [] {});
    Scene::Load("Next");
    RunFor(2);
    EXPECT_EQ(notes, "g");
}

TEST_F(PromiseTest, OnUpdateCallsOnceBeforeItAsks) {
    Do::OnUpdate(Note('a')).While([] { return false; });
    // After "ab" the condition holds at lengths 2 and 3 and fails at 4, which gives "abbb".
    Do::OnUpdate(Note('b')).While([this] { return notes.size() < 4; });
    RunFrames(5);
    EXPECT_EQ(notes, "abbb");
}

TEST_F(PromiseTest, ARoutineOnARunnerOutlivesDeactivationButNotItsComponent) {
    int count = 0;
    Node& node = Node::Create("Ticker");
    LocalCoroutineRunner::RunCoroutine(node.AddComponent<Ticker>().Tick(&count));
    node.SetActive(false);
    RunFrames(2);
    node.DestroyNow();
    RunFrames(2);
    // Two ticks came while the node was inactive and none after it was destroyed.
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace zelto::UThen
