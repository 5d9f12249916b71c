#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/competitions/play/PlaySceneManager.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/scene/Scene.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

/// The real app, in its lobby.
class Lobby final : public JourneyTest {
public:
    Lobby() { LaunchToLobby(); }

    void ShowTab(const std::string& tab) {
        ui.Tap("TabBar/btn_tab_" + tab);
        RunFor(10);
    }

    /// Runs a frame and, as the window does, records it only if something changed; answers whether it did.
    bool RunAndRecord() {
        RunFrame();
        if (std::exchange(recorded, Scene::Revision()) == Scene::Revision()) return false;
        Stage::I().Record(list, Screen::I().Size());
        return true;
    }

    /// Into a sample game, past its countdown, and back.
    void RoundTrip() {
        OpenPlayScene(PlayTypes::Practice, "star-drift-1");
        StartRun();
        RunFor(6);
        RunAndRecord();
        PlaySceneManager::I().TransitFromGame();
        WaitForLobby();
        RunAndRecord();
    }

    /// The bytes in use on the heap, less the test's own record of the log and of the requests.
    double HeapInUse() {
        ForgetLog();
        server.ForgetRequests();
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    }

private:
    void TestBody() override {}

    DrawList list;
    std::uint64_t recorded = 0;
};

/// A frame of the untouched lobby, up to the GL calls.
void Idle(benchmark::State& state, const std::string& tab) {
    Lobby lobby;
    lobby.ShowTab(tab);
    double drawn = 0;
    for (auto _ : state) drawn += lobby.RunAndRecord();
    state.counters["frames_drawn"] = {drawn, benchmark::Counter::kAvgIterations};
}

void RoundTrips(benchmark::State& state) {
    constexpr int kWarmUpTrips = 5;
    Lobby lobby;
    for (int trip = 0; trip < kWarmUpTrips; ++trip) lobby.RoundTrip();
    const double before = lobby.HeapInUse();
    for (auto _ : state) lobby.RoundTrip();
    state.counters["heap_growth"] = lobby.HeapInUse() - before;
}

constexpr int kIdleFrames = 3600;

BENCHMARK_CAPTURE(Idle, arcade, "arcade")
    ->Name("lobby/idle/arcade")
    ->Iterations(kIdleFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Idle, compete, "compete")
    ->Name("lobby/idle/compete")
    ->Iterations(kIdleFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Idle, tournaments, "tournaments")
    ->Name("lobby/idle/tournaments")
    ->Iterations(kIdleFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Idle, store, "store")
    ->Name("lobby/idle/store")
    ->Iterations(kIdleFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Idle, profile, "profile")
    ->Name("lobby/idle/profile")
    ->Iterations(kIdleFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundTrips)->Name("lobby/round_trip")->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelto
