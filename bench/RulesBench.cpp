#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "sandbox/project/Project.h"
#include "support/engine/GameHost.h"

namespace zelto {
namespace {

using namespace sandbox::project;

/// Objects of one class under two rules: move right; past the edge, move back.
std::string Herd(std::int64_t count) {
    Project game;
    for (std::int64_t i = 0; i < count; ++i) {
        game.AddObject(fmt::format("Sheep {}", i)).At(i % 100 * 0.06f - 3, i / 100 * 0.03f - 1.5f).Class("Herd");
    }
    game.Always(Each("Herd").Call("MoveRight", 0.05));
    game.When(Each("Herd").Call("IsRightOfCoordinate", 3.0)).Do(Affected("Herd").Call("MoveLeft", 6.0));
    return game.Text();
}

void CountPerObject(benchmark::State& state) {
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// One whole frame; "allocations" is how many a frame makes, which is none once the run is steady, and
/// "bytes_per_object" what the running game holds for each object, beyond an empty one.
void rules(benchmark::State& state) {
    TestRuntime runtime;
    GameHost host(runtime);
    const auto Play = [&](std::int64_t count) {
        if (!host.Load(Herd(count))) return false;
        host.Environment().Run();
        runtime.RunFrames(2);
        return true;
    };
    // The game without objects replaced by the one with them.
    const bool loadedEmpty = Play(0);
    const std::int64_t heldBefore = bench::HeldBytes();
    if (!loadedEmpty || !Play(state.range(0))) return state.SkipWithError("The game did not load");
    const std::int64_t held = bench::HeldBytes() - heldBefore;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) runtime.RunFrame();
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    CountPerObject(state);
    state.counters["bytes_per_object"] = static_cast<double>(held) / static_cast<double>(state.range(0));
}
BENCHMARK(rules)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Loading the project and starting its run.
void load(benchmark::State& state) {
    const std::string project = Herd(state.range(0));
    for (auto _ : state) {
        TestRuntime runtime;
        GameHost host(runtime);
        if (!host.Load(project)) state.SkipWithError("The game did not load");
        host.Environment().Run();
    }
    CountPerObject(state);
}
BENCHMARK(load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// A frame in which one clone with a rule of its own comes and one goes, among N others.
void cloning(benchmark::State& state) {
    Project game;
    game.AddObject("Gun");
    game.AddObject("Shot").Class("Shots").NoCollider();
    game.Always(On("Gun").Call("CloneObject", ObjectNamed("Shot")));
    game.When(On("Shot").Call("ExistedLongerThan", static_cast<float>(state.range(0)) / 30))
        .Do(On("Shot").Call("RemoveClone"));

    TestRuntime runtime;
    GameHost host(runtime);
    if (!host.Load(game.Text())) return state.SkipWithError("The game did not load");
    host.Environment().Run();
    runtime.RunFrames(static_cast<int>(state.range(0)) + 10);
    for (auto _ : state) runtime.RunFrame();
    CountPerObject(state);
}
BENCHMARK(cloning)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
