/*
 * Checks when coroutines start, resume and end, and what becomes of their locals, results and
 * exceptions. A worker component supplies coroutines that count their progress and hold a copy of
 * a shared token, so the token's use count tells whether their frames have been freed. The tests
 * advance frames by hand or await a task, then compare counts and clock readings. Lambda
 * coroutines take what they need as parameters, because those are kept in the coroutine's own
 * frame.
 */
#include "Probe.h"
#include "platform/scene/Semaphore.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

class Worker : public Component {
public:
    Routine Count() {
        const auto held = token;
        // Counts before its first wait, so the count is 1 as soon as the call returns and rises by
        // one with each frame.
        for (;; co_await NextFrame()) ++count;
    }

    // Holds no token itself; the nested routine's copy shows whether stopping the outer one frees
    // the inner one too.
    Routine Nest() { co_await Count(); }

    // The second count is reached only if the routine is resumed again after the action.
    Routine RunThenCount(std::function<void()> action) {
        const auto held = token;
        co_await NextFrame();
        action();
        ++count;
        co_await NextFrame();
        ++count;
    }

    Task<int> AnswerAfter(Wait wait) {
        const auto held = token;
        co_await wait;
        co_return 42;
    }

    Task<std::shared_ptr<int>> ShareAfter(Wait wait) {
        co_await wait;
        co_return std::make_shared<int>(7);
    }

    Task<> Hold(Semaphore* semaphore) {
        // The permit is a local, so it is given up when the coroutine's frame is destroyed, long
        // before the wait runs out in these tests.
        const auto permit = co_await semaphore->Acquire();
        ++count;
        co_await Seconds(1000);
    }

    /// How many coroutines of this worker still have their locals.
    long Frames() const { return token.use_count() - 1; }

    std::shared_ptr<int> token = std::make_shared<int>();
    int count = 0;
};

class CoroutineTest : public RuntimeTest {
protected:
    static Worker& NewWorker() { return Node::Create("worker").AddComponent<Worker>(); }
    Worker& worker = NewWorker();
};

// Throws after a suspension, when the call has long returned, so the exception can reach a waiter
// only through the task.
Task<int> FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(CoroutineTest, ARoutineStartsAtOnceAndStopsInEveryWayThatItCan) {
    // Deactivation has to be the last entry: it leaves the node inactive, and no routine would
    // start for an entry after it.
    const std::vector<std::function<void(Routine)>> stops = {
        [](Routine routine) { routine.Stop(); },
        [&](Routine) { worker.StopRoutine("Nest"); },
        [&](Routine) { worker.StopAllRoutines(); },
        [&](Routine) { worker.SetActive(false); },
    };
    for (const auto& stop : stops) {
        worker.count = 0;
        const Routine routine = worker.Nest();
        EXPECT_EQ(worker.count, 1);
        RunFrames(2);
        stop(routine);
        // The locals must be gone at once, before another frame runs. The count of 3 is one from
        // the start and two from the frames.
        EXPECT_EQ(worker.Frames(), 0);
        RunFrames(2);
        EXPECT_EQ(worker.count, 3);
    }
    EXPECT_FALSE(worker.Count().IsRunning()) << "None starts on an inactive node";
    EXPECT_EQ(worker.count, 3);
}

TEST_F(CoroutineTest, ARoutineThatDestroysItsOwnNodeRunsOnToItsNextWait) {
    const auto token = worker.token;
    worker.RunThenCount([&] { worker.GetNode().DestroyNow(); });
    int countAtEnd = 0;
    // A closure made in this expression is destroyed at its end, while the coroutine is still
    // suspended, so captures would dangle. The pointers are parameters instead.
    [](Worker* watched, int* count) -> Task<> {
        co_await EndOfFrame();
        *count = watched->count;
    }(&worker, &countAtEnd);
    RunFrames(3);
    EXPECT_EQ(countAtEnd, 1);
    // The remaining owner is this test's copy, so both the component and the routine's locals are
    // gone.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(CoroutineTest, AHandleAlwaysSuspendsButANestedRoutineNeedNot) {
    int reached = 0;
    [](int* step) -> Routine {
        const auto brief = []() -> Routine { co_return; };
        // Awaited as a temporary, the finished routine lets this one go on at once; awaited
        // through a named handle below, it costs a frame although it has finished as well.
        co_await brief();
        *step = 1;
        const Routine handle = brief();
        co_await handle;
        *step = 2;
    }(&reached);
    EXPECT_EQ(reached, 1);
    RunFrame();
    EXPECT_EQ(reached, 2);
}

TEST_F(CoroutineTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5f);
    const auto game = worker.AnswerAfter(Seconds(1));
    const auto real = worker.AnswerAfter(RealSeconds(1));
    EXPECT_EQ(Await(real), 42);
    // At 60 frames a second the real second takes 60 frames. At half scale the game second needs
    // two real ones, hence 120, counted from the same start.
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_EQ(Await(game), 42);
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST_F(CoroutineTest, ARealTimeWaitLastsItsLengthFromItsStartHoweverLongTheFrames) {
    struct Case {
        double lateInFrame;  ///< How far into its frame the wait begins.
        double longFrame;    ///< The length of a frame in its middle.
    };
    // Taken by value because the loop changes it. A wait measured from the frame's time, not the
    // clock, would in the second case end 0.3 s early.
    for (Case test : {Case{0, 0}, Case{0.3, 0}, Case{0, 0.4}, Case{0.45, 0.3}}) {
        RunFrame();
        TestClock().Advance(test.lateInFrame);
        const double began = TestClock().Seconds();
        const auto wait = worker.AnswerAfter(RealSeconds(1));
        double lastFrame = 0;
        while (wait.IsRunning()) {
            // Ends up as the time of the last frame in which the wait was still running. That
            // frame must lie before the due time, or the wait should have ended in it.
            lastFrame = Time::RealNow();
            if (TestClock().Seconds() - began > 0.5 && test.longFrame > 0)
                TestClock().Advance(std::exchange(test.longFrame, 0));
            RunFrame();
        }
        EXPECT_GE(Time::RealNow() - began, 1 - 1e-6)
            << "It ended early, beginning " << test.lateInFrame << " s into its frame";
        EXPECT_LT(lastFrame - began, 1) << "It ended a frame late, beginning " << test.lateInFrame
                                        << " s into its frame";
    }
}

TEST_F(CoroutineTest, ABeatKeepsItsPeriodThoughEachWaitBeginsLateInItsFrame) {
    constexpr double kTickWork = 0.005;
    const double start = TestClock().Seconds();
    std::vector<double> ticks;
    const auto count = [](TestRuntime* test, std::vector<double>* ticks) -> Task<> {
        for (double beat = Time::ExactRealNow(); ticks->size() < 10;) {
            // Makes each wait begin 5 ms into its frame. Waits of a full second from there would
            // be at least 0.05 s behind by the tenth tick, more than the 0.022 s allowed below.
            test->TestClock().Advance(kTickWork);
            co_await NextBeat(beat, 1);
            ticks->push_back(Time::RealNow());
        }
    }(this, &ticks);
    Await(count);
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        const double due = start + static_cast<double>(tick + 1);
        EXPECT_GE(ticks[tick], due - 1e-6) << tick;
        EXPECT_LT(ticks[tick], due + 1.0 / 60 + kTickWork) << "The beat slipped by tick " << tick;
    }
}

TEST_F(CoroutineTest, TasksAndDelayedCallsSurviveDeactivationButNotDestruction) {
    const auto token = worker.token;
    int calls = 0;
    worker.CallEvery(0.5f, 0.25f, [&] { ++calls; });
    const auto brief = worker.AnswerAfter(Seconds(1));
    const auto endless = worker.AnswerAfter(Until([] { return false; }));
    // Waits on a task that cannot finish. When the worker goes, the waiter must end without
    // running another line.
    const auto waiter = [](Task<int> task) -> Task<> {
        co_await task;
        ADD_FAILURE() << "Resumed although what it awaited was dropped";
    }(endless);
    worker.SetActive(false);
    EXPECT_EQ(Await(brief), 42);
    // The calls fall at 0.5, 0.75 and 1 s, all while the node is inactive.
    EXPECT_EQ(calls, 3);

    worker.Destroy();
    RunFor(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(CoroutineTest, AFinishedTaskLetsGoOfItsResultThoughItsComponentStartsNoOther) {
    // The weak pointer is made from the awaited value, whose temporary owner is gone after this
    // line. Any owner left would be the task's or the worker's.
    const std::weak_ptr<int> result = Await(worker.ShareAfter(NextFrame()));
    EXPECT_TRUE(result.expired()) << "The worker keeps what nobody awaits any more";
}

TEST_F(CoroutineTest, ATaskOfAPlainObjectIsNotResumedOnceThatIsGone) {
    struct Plain : Tracked {
        // Writes to a member after the wait, so resuming it once the object is gone would touch
        // freed memory.
        Task<> Receive(Task<int> reply) { value = co_await reply; }
        int value = 0;
    };
    const Completion<int> reply;
    Plain survivor;
    auto doomed = std::make_unique<Plain>();
    // The doomed object waits first, so the answer has to pass over it and still reach the
    // survivor.
    doomed->Receive(reply.GetTask());
    survivor.Receive(reply.GetTask());
    doomed.reset();
    reply.Resolve(5);
    EXPECT_EQ(survivor.value, 5);
}

TEST_F(CoroutineTest, AnExceptionReachesTheWaiterOrElseTheLog) {
    const auto catcher = []() -> Task<std::string> {
        try {
            co_await FailAfterAFrame();
        } catch (const std::exception& error) {
            co_return error.what();
        }
        co_return "";
    };
    EXPECT_EQ(Await(catcher()), "boom");
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    // Nobody awaits these two, one a task and the other a routine, so each must log its error. The
    // action throws before the count is raised, which stays 0.
    ExpectError("boom");
    FailAfterAFrame();
    worker.RunThenCount([] { throw std::runtime_error("boom"); });
    RunFrames(3);
    EXPECT_EQ(Logged(LogLevel::Error).size(), 2);
    EXPECT_EQ(worker.count, 0);
}

TEST_F(CoroutineTest, ASemaphoreServesInOrderAndForgetsDroppedTasks) {
    Semaphore semaphore(1);
    Worker &second = NewWorker(), &third = NewWorker(), &fourth = NewWorker();
    for (Worker* each : {&worker, &second, &third, &fourth}) each->Hold(&semaphore);
    RunFrame();
    EXPECT_EQ(worker.count + second.count, 1);

    // The queued second worker goes before the holder, so the freed permit must skip its abandoned
    // request and pass to the third. The fourth still waits, as the third keeps the permit.
    second.DestroyNow();
    worker.DestroyNow();
    RunFrame();
    EXPECT_EQ(third.count, 1);
    EXPECT_EQ(fourth.count, 0);
}

}  // namespace
}  // namespace zelto
