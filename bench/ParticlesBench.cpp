/*
 * Times a frame of a busy particle system twice, once only simulated and once also written into a
 * draw list, so the difference is the cost of drawing.
 */
#include <benchmark/benchmark.h>

#include "platform/graphics/DrawList.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "support/TestRuntime.h"

namespace zelto {
namespace {

/// A frame of 5,000 live, spinning particles, with or without turning them into quads.
void Particles(benchmark::State& state, bool draw) {
    TestRuntime runtime;
    auto& system = *ParticlePresets::I().Instantiate("Particles/Prefabs/Star_Trail_1")->GetComponent<ParticleSystem>();
    system.GetNode().SetPosition({500, 500, 0});
    system.settings.maxParticles = 5000;
    system.settings.rate = 5000;
    // Lets the system fill before timing begins, so that the build-up is not measured.
    runtime.RunFor(3);

    DrawList list;
    for (auto _ : state) {
        runtime.RunFrame();
        if (!draw) continue;
        list.Begin({1000, 1000});
        system.Draw(list);
    }
    // Shows how many particles were really alive at the end, which the settings alone do not
    // prove.
    state.counters["particles"] = static_cast<double>(system.Particles().size());
}
BENCHMARK_CAPTURE(Particles, moved, false)->Name("particles/moved")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Particles, drawn, true)->Name("particles/drawn")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
