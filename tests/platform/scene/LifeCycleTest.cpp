/*
 * Checks the order in which components get their hooks, through activation, frames, destruction,
 * scene loads and a restart of the runtime. Probes write each hook into a shared trace, and the
 * tests compare what has gathered there since it was last taken. Taking the trace before the step
 * under test therefore removes the entries of the setup. Some probes also act inside a hook, by
 * throwing or by destroying nodes.
 */
#include "Probe.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using LifeCycleTest = SceneTest;

TEST_F(LifeCycleTest, ActivationCreatesTheWholeTreeBeforeEnablingAndStartingIt) {
    Node& top = Node::CreateInactive("a");
    top.AddComponent<Probe>(trace);
    AddProbe("b", &top);
    RunFrame();
    EXPECT_EQ(Taken(), Trace{});

    top.SetActive(true);
    // All creates come before the first enable, parent before child, so a component can rely on
    // its whole tree being created when it is enabled. Starts wait for the next frame.
    EXPECT_EQ(Taken(), (Trace{"a create", "b create", "a enable", "b enable"}));
    RunFrame();
    top.SetActive(false);
    top.SetActive(true);
    RunFrame();
    // Switching off and on again repeats neither create nor start.
    EXPECT_EQ(Taken(), (Trace{"a start", "b start", "a disable", "b disable", "a enable", "b enable"}));
}

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrder) {
    // At this rate a frame holds exactly one physics step, so the step hooks appear once in the
    // trace.
    Time::SetTargetFrameRate(50);
    Probe& probe = AddProbe("p");
    probe.notesFrames = true;
    FramePhases& phases = Service<FramePhases>();
    for (auto [phase, name] : {std::pair{&phases.replies, "replies"},
                               {&phases.input, "input"},
                               {&phases.physicsStep, "physics"},
                               {&phases.rules, "rules"},
                               {&phases.layout, "layout"},
                               {&phases.draw, "draw"}}) {
        // The handler outlives this iteration, so it copies the name out of the structured
        // binding.
        phase->Subscribe(&probe, [this, name = name] { trace.push_back(name); });
    }
    const auto noteAfter = [](Probe& owner, Wait wait, std::string what) -> Routine {
        co_await wait;
        owner.Note(what);
    };
    // The waits are registered in a different order from the expected one, so the phases decide,
    // not the order of the calls.
    noteAfter(probe, EndOfFrame(), "drawn");
    noteAfter(probe, NextFrame(), "routine");
    noteAfter(probe, NextPhysicsStep(), "stepped");
    // Marked before its first frame, it gets no start, and is taken down after drawing is over.
    AddProbe("doomed").GetNode().Destroy();
    Taken();

    RunFrame();
    EXPECT_EQ(Taken(), (Trace{"replies", "input", "p start", "p step", "physics", "p stepped", "p update", "rules",
                              "p routine", "p late", "layout", "draw", "p drawn", "doomed disable", "doomed destroy"}));
}

TEST_F(LifeCycleTest, PhysicsStepsFollowGameTimeAtAnyFrameRate) {
    AddProbe("p").notesFrames = true;
    // The steps follow the scale and the updates follow the frame rate. At rate 30, 50 steps mean
    // one or two in a frame; at 144 many frames have none.
    for (auto [rate, scale, steps] : {std::tuple{30, 1.0f, 50}, {144, 1.0f, 50}, {60, 0.0f, 0}, {60, 2.0f, 100}}) {
        Time::SetTargetFrameRate(rate);
        Time::SetScale(scale);
        RunFor(1);
        const Trace hooks = Taken();
        EXPECT_EQ(std::ranges::count(hooks, "p step"), steps);
        EXPECT_EQ(std::ranges::count(hooks, "p update"), rate);
    }
}

TEST_F(LifeCycleTest, AMarkedNodeIsHiddenFromLookupsAndEndsWithTheFrame) {
    const Ref<Node> top = Node::Create("top");
    const Ref<Probe> probe = AddProbe("row", top.Get());
    // Marking takes effect on lookups at once, whereas references hold until the frame is over.
    probe->GetNode().Destroy();
    EXPECT_TRUE(probe);
    EXPECT_EQ(top->Find("row"), nullptr);
    EXPECT_EQ(Scene::FindComponent<Probe>(), nullptr);

    RunFrame();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("too late"), DeadReference);
    EXPECT_EQ(top->ChildCount(), 0);
}

// Destroying the tree from inside a hook re-enters the code that is walking it, and the component
// whose hook is running must stay in memory until the hook returns.
TEST_F(LifeCycleTest, AComponentMayDestroyItsAncestorsFromAnyOfItsHooks) {
    for (const std::string hook : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        // Created inactive so that the handler is in place before the create hook runs.
        const Ref<Node> top = Node::CreateInactive("top");
        const Ref<Probe> probe = AddProbe("p", top.Get());
        const Ref<Probe> sibling = AddProbe("q", top.Get());
        probe->notesFrames = true;
        // Keeps a plain pointer to the probe, since the references may already count it as dead
        // inside its own hook.
        probe->onNote = [&, self = probe.Get()](const std::string& what) {
            if (what != hook) return;
            if (top) top->DestroyNow();
            EXPECT_EQ(self->GetNode().Name(), "p");  // Still in memory.
        };
        top->SetActive(true);
        RunFrame();
        // The disable and destroy hooks do not occur in the lines above, so for those two this
        // call sets them off.
        if (probe) probe->GetNode().DestroyNow();
        RunFrame();

        EXPECT_FALSE(top || probe || sibling);
        // The nested call must not run the destroy hook a second time.
        EXPECT_EQ(std::ranges::count(Taken(), "p destroy"), 1);
    }
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsHook) {
    ExpectError("boom");
    Probe& faulty = AddProbe("a");
    // Set after creation, so the start hook is the first to throw. Its entry is in the trace all
    // the same, and the second probe must still get its start.
    faulty.onNote = [](const std::string&) { throw std::runtime_error("boom"); };
    AddProbe("b");
    Taken();
    RunFrame();
    EXPECT_EQ(Taken(), (Trace{"a start", "b start"}));
}

TEST_F(LifeCycleTest, ASceneLoadWaitsForTheFrameAndSparesKeptNodes) {
    Scene::Register("Next", [this] { AddProbe("new"); });
    Probe& old = AddProbe("old");
    // A child of a node that the load destroys, so it has to be spared although its parent goes,
    // and without a disable or enable.
    const Ref<Probe> kept = AddProbe("kept", &old.GetNode());
    kept->GetNode().KeepAcrossScenes();
    RunFrame();
    Taken();

    // The load must go through while game time stands still, and must leave the scale as it is.
    Time::SetScale(0);
    Scene::Load("Next");
    EXPECT_EQ(Taken(), Trace{});
    RunFrame();
    // The new probe has no start yet; that follows in a later frame.
    EXPECT_EQ(Taken(), (Trace{"old disable", "old destroy", "new create", "new enable"}));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::CurrentName(), "Next");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(LifeCycleTest, ASceneAskedForBeforeTheFirstFrameStartsInIt) {
    Scene::Register("First", [this] { AddProbe("first"); });
    Scene::Load("First");
    EXPECT_EQ(Taken(), Trace{});
    RunFrame();
    // Here the start falls in the same frame, because the scene was requested before any frame had
    // run.
    EXPECT_EQ(Taken(), (Trace{"first create", "first enable", "first start"}));
    EXPECT_EQ(Scene::CurrentName(), "First");
}

TEST_F(LifeCycleTest, AllStateEndsWithTheRuntime) {
    struct Counter {
        int value = 0;
    };
    Service<Counter>().value = 7;
    AddProbe("kept").GetNode().KeepAcrossScenes();
    // Adds a kept node in the middle of the teardown. It must go as well, which the empty root at
    // the end shows.
    AddProbe("local").onNote = [](const std::string& what) {
        if (what == "destroy") Node::Create("latecomer").KeepAcrossScenes();
    };
    Taken();

    RestartRuntime();
    // All quit hooks come before the first disable, and kept nodes go after those of the scene.
    EXPECT_EQ(Taken(),
              (Trace{"kept quit", "local quit", "local disable", "local destroy", "kept disable", "kept destroy"}));
    EXPECT_EQ(Service<Counter>().value, 0);
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

}  // namespace
}  // namespace zelto
