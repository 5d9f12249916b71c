#include <benchmark/benchmark.h>

#include "platform/scene/Node.h"
#include "support/TestRuntime.h"

namespace zelto {
namespace {

/// A component without per-frame hooks, like most of a screen's.
class Still final : public Component {};

/// A component that is called every frame.
class Ticking final : public Component {
    void Update() override { benchmark::DoNotOptimize(++ticks); }

    int ticks = 0;
};

/// One frame of a scene whose only content is N nodes, each with one component of the kind.
template <class Kind>
void Frame(benchmark::State& state) {
    TestRuntime runtime;
    for (std::int64_t i = 0; i < state.range(0); ++i) Node::Create("Item").AddComponent<Kind>();
    runtime.RunFrames(2);
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(Frame<Still>)->Name("scene/still")->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame<Ticking>)->Name("scene/ticking")->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
