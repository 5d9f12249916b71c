#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "app/common/tiles/LobbyTile.h"
#include "app/competitions/play/PlayManager.h"
#include "app/lobby/LobbyScreen.h"
#include "engine/core/WEnvironmentManager.h"
#include "platform/core/Trace.h"
#include "platform/graphics/AppWindow.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/QXL_WindowManager.h"

namespace zelto {
namespace {

using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The changes of a journey from a cold start through a practice run to a leaderboard's first hint, in its order.
constexpr const char* kChanges[] = {"cold_start", "pre_play",         "play",      "score",
                                    "leave",      "leaderboard_hint", "warm_start"};
/// Launches again on the device of each journey, whose file cache then holds the pictures.
constexpr int kRelaunches = 2;
constexpr int kJourneys = 5;
/// The milliseconds that each stamped wait is prescribed to last.
const std::map<std::string, double> kPrescribed = {{"splash", 500}, {"lobby", 1000}, {"pre-play", 1000}};
/// What the sandbox adds to each request for a start on a slow network, as a phone's round trip would.
constexpr auto kSlowNetwork = std::chrono::milliseconds(100);
/// A request sent this soon after an answer is taken to have waited for it: half a round of the slow network, which
/// a frame of a loaded machine may take.
constexpr double kLinkMs = 50;

/// The real app against its sandbox, run in one of two ways. Paced, as its window runs it: frames at the target frame
/// rate drawn into an offscreen window, replies taken whenever they come, and the clock following real time, so that a
/// prescribed wait costs its real time. Or on the tests' manual clock, where every frame waits for the replies on their
/// way and costs one frame of the clock however long it takes: that counts the frames on the road of a change, which
/// the load of the machine does not change. Either way a change is timed from its stamps, less the waits stamped within
/// it.
class PacedApp final : public JourneyTest {
public:
    explicit PacedApp(bool paced = true) : paced(paced) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Watch();
        StoreSignedInPlayer();
    }
    ~PacedApp() override { window.reset(); }

    /// Quits the app, to be launched again on the same device: its files, and so its cache of pictures, stay.
    void Quit() {
        window.reset();
        RestartRuntime();
    }

    struct Measured {
        double own = 0;    ///< Milliseconds beyond the prescribed waits.
        double waits = 0;  ///< Milliseconds of prescribed waits.
    };

    /// Milliseconds since the app was made, of real time or of the clock.
    double Now() const { return paced ? Milliseconds(Steady::now() - origin).count() : ClockNow(); }

    /// Runs frames until `usable` holds after one, and times the change from `from` to the end of that frame.
    Measured Until(double from, const std::function<bool()>& usable, const std::string& what) {
        WaitUntil(usable, what);
        const double end = Now();
        std::map<std::string, double> begun;
        Measured measured;
        for (const Stamped& stamp : stamps) {
            if (stamp.at < from) continue;
            if (stamp.step == Trace::Step::WaitBegun) begun[stamp.what] = stamp.at;
            if (stamp.step == Trace::Step::WaitEnded && begun.contains(stamp.what)) {
                // Work done inside a wait that makes it run long is the app's own.
                measured.waits += std::min(stamp.at - begun[stamp.what], kPrescribed.at(stamp.what));
            }
        }
        measured.own = end - from - measured.waits;
        return measured;
    }

    /// The longest chain of requests from `from` on, each sent on the answer of the one before, counting only the
    /// links that were waited for outside the prescribed waits: the rounds of the network that the player waits out.
    int DependentRounds(double from) const {
        struct Flight {
            double sent, answered = -1;
            int depth = 0;
        };
        std::vector<Flight> flights;
        std::vector<std::pair<double, double>> waits;
        std::map<std::string, double> begun;
        std::map<std::string, std::vector<std::size_t>> unanswered;  // By address, oldest first.
        for (const Stamped& stamp : stamps) {
            if (stamp.at < from) continue;
            if (stamp.step == Trace::Step::WaitBegun) begun[stamp.what] = stamp.at;
            if (stamp.step == Trace::Step::WaitEnded) waits.emplace_back(begun[stamp.what], stamp.at);
            if (stamp.step == Trace::Step::Sent) {
                unanswered[stamp.what].push_back(flights.size());
                flights.push_back({stamp.at});
            }
            if (stamp.step == Trace::Step::Answered && !unanswered[stamp.what].empty()) {
                flights[unanswered[stamp.what].front()].answered = stamp.at;
                unanswered[stamp.what].erase(unanswered[stamp.what].begin());
            }
        }
        const auto hidden = [&waits](const Flight& flight) {
            return std::ranges::any_of(
                waits, [&](const auto& wait) { return wait.first <= flight.sent && flight.answered <= wait.second; });
        };
        int rounds = 0;
        for (Flight& flight : flights) {
            if (flight.answered < 0) continue;
            const Flight* cause = nullptr;
            for (const Flight& earlier : flights) {
                const bool links = earlier.answered >= 0 && earlier.answered <= flight.sent &&
                                   flight.sent - earlier.answered <= kLinkMs;
                if (links && (!cause || earlier.answered > cause->answered)) cause = &earlier;
            }
            flight.depth = (cause ? cause->depth : 0) + (hidden(flight) ? 0 : 1);
            rounds = std::max(rounds, flight.depth);
        }
        return rounds;
    }

    double LastPress() const {
        const auto press = std::ranges::find(stamps.rbegin(), stamps.rend(), Trace::Step::Press, &Stamped::step);
        if (press == stamps.rend()) throw std::runtime_error("Nothing was pressed");
        return press->at;
    }

    /// Taps the control, and times from the press until `usable`.
    Measured Press(const std::string& target, const std::function<bool()>& usable, const std::string& what) {
        ui.Tap(target);
        return Until(LastPress(), usable, what);
    }

    Node& Tile(const std::string& title) {
        return ui.Get("FeedTab/" + title).GetComponentInParent<LobbyTile>()->GetNode();
    }

    /// The game runs, and the pre-play window has closed over it.
    static bool IsRunning() {
        const QXL_BaseWindow* prePlay = QXL_WindowManager::I().GetWindow("PlayPracticeScreen");
        return PlayManager::I().IsRunned() && prePlay && prePlay->State() == QXL_WindowStates::Close;
    }
    static bool IsLobbyReady() { return LobbyScreen::Find() && !LobbyScreen::Find()->IsLoading(); }

    /// Launches the app and times it until the lobby is ready.
    Measured Start() {
        const double launched = Now();
        Launch();
        const Measured measured = Until(launched, IsLobbyReady, "the lobby");
        Settle();
        ui.Settle();
        return measured;
    }

    /// One journey, each change timed; from the lobby, unless `cold`.
    std::map<std::string, Measured> Walk(bool cold = true) {
        std::map<std::string, Measured> changes;
        if (cold) changes["cold_start"] = Start();

        const auto canTap = [this](std::string target) { return [this, target] { return ui.CanTap(target); }; };
        ui.Tap("TabBar/btn_tab_compete");
        ui.Settle();
        ui.Tap(*Tile("Cloud Hopper").FindDescendant("practicePlayButton"));
        changes["pre_play"] = Until(LastPress(), canTap("playButton"), "the play button");
        changes["play"] = Press("playButton", IsRunning, "the run");
        ui.Settle();

        RunFor(1);
        // As a game's own ending hands over its score, once its last animation has played.
        const double ended = Now();
        WEnvironmentManager::GetInstance()->CallLeaderboardSending(1200);
        changes["score"] = Until(ended, canTap("Leave"), "the score window");
        changes["leave"] = Press("Leave", IsLobbyReady, "the lobby");
        Settle();
        ui.Settle();

        ui.Tap("TabBar/btn_tab_compete");
        ui.Settle();
        ui.Tap(*Tile("Brick Storm").FindDescendant("Leaderboard"));
        changes["leaderboard_hint"] = Until(LastPress(), canTap("btn_got_it"), "the hint");
        ui.Tap("btn_got_it");
        ui.Tap("LeaderboardScreen/Back");
        ui.Settle();
        return changes;
    }

    /// Each tab of the lobby in turn.
    void VisitTabs() {
        for (const char* tab : {"tournaments", "store", "profile", "arcade", "compete"}) {
            ui.Tap(std::string("TabBar/btn_tab_") + tab);
            ui.Settle();
            Settle();
        }
    }

    /// Each request takes `kSlowNetwork` from here on.
    void SlowNetwork() { server.SetLatency(kSlowNetwork); }

    void Forget() {
        stamps.clear();
        ForgetLog();
        server.ForgetRequests();
    }

protected:
    void AfterRestart() override {
        JourneyTest::AfterRestart();
        Watch();
    }

    void BeforeFrame() override {
        if (!paced) return SandboxTest::BeforeFrame();
        const double frame = 1.0 / Time::TargetFrameRate();
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(frame)),
                       Steady::now());
        std::this_thread::sleep_until(due);
        // The frame moves the clock by one frame; whatever real time went beyond that is made up first.
        const double behind = std::chrono::duration<double>(Steady::now() - origin).count() -
                              (TestClock().Seconds() - clockAtOrigin) - frame;
        if (behind > 0) TestClock().Advance(behind);
    }

private:
    struct Stamped {
        Trace::Step step;
        std::string what;
        double at;
    };

    void TestBody() override {}

    /// Opens the window over the app's runtime and listens to its trace. A new runtime has a clock of its own, so
    /// real time and the clock are paired afresh: or else the first frame would make up for all the real time that
    /// went since the first launch, and every wait of the new launch would seem over at once.
    void Watch() {
        window.emplace(TheRuntime(), "Zelto");
        origin = due = Steady::now();
        clockAtOrigin = TestClock().Seconds();
        stamps.clear();
        Service<Trace>().SetOn(true);
        Service<Trace>().onStamp.Subscribe(this, [this](const Trace::Stamp& stamp) {
            stamps.push_back(
                {stamp.step, stamp.what, this->paced ? Milliseconds(stamp.at - origin).count() : ClockNow()});
        });
    }
    double ClockNow() const { return (const_cast<PacedApp*>(this)->TestClock().Seconds() - clockAtOrigin) * 1000; }

    bool paced;
    std::optional<AppWindow> window;
    std::vector<Stamped> stamps;
    Steady::time_point origin = Steady::now();
    double clockAtOrigin = TestClock().Seconds();
    Steady::time_point due = Steady::now();
};

struct Figures {
    std::vector<double> own, waits;
    double onClock = 0;
    std::vector<double> rounds;
};

using Walks = std::map<std::string, Figures>;

/// Walks the journey `kJourneys` times, each in an app of its own.
Walks WalkJourneys() {
    Walks walked;
    for (int journey = 0; journey < kJourneys; ++journey) {
        PacedApp app;
        const auto record = [&walked](const std::string& change, const PacedApp::Measured& measured) {
            walked[change].own.push_back(measured.own);
            walked[change].waits.push_back(measured.waits);
        };
        for (const auto& [change, measured] : app.Walk()) record(change, measured);
        for (int relaunch = 0; relaunch < kRelaunches; ++relaunch) {
            app.Quit();
            record("warm_start", app.Start());
        }
    }
    PacedApp onClock(false);
    for (const auto& [change, measured] : onClock.Walk()) walked[change].onClock = measured.own;
    onClock.Quit();
    walked["warm_start"].onClock = onClock.Start().own;
    return walked;
}

/// Cold starts of `kJourneys` new devices against a sandbox that holds every request `kSlowNetwork`.
Figures WalkSlowStarts() {
    Figures walked;
    for (int journey = 0; journey < kJourneys; ++journey) {
        PacedApp app;
        app.SlowNetwork();
        const PacedApp::Measured measured = app.Start();
        walked.own.push_back(measured.own);
        walked.waits.push_back(measured.waits);
        walked.rounds.push_back(app.DependentRounds(0));
    }
    return walked;
}

/// How many times the benchmark of that name has run before this time: the repetition that it is in.
int Repetition(const std::string& benchmark) {
    static std::map<std::string, int> runs;
    return runs[benchmark]++;
}

/// The walks of one repetition, which all the benchmarks that report it share: every repetition walks anew, and the
/// changes of one repetition come from the same walks, in whatever order the repetitions run.
const Walks& Journeys(int repetition) {
    static std::map<int, Walks> walks;
    auto walked = walks.find(repetition);
    if (walked == walks.end()) walked = walks.emplace(repetition, WalkJourneys()).first;
    return walked->second;
}

const Figures& SlowStarts(int repetition) {
    static std::map<int, Figures> walks;
    auto walked = walks.find(repetition);
    if (walked == walks.end()) walked = walks.emplace(repetition, WalkSlowStarts()).first;
    return walked->second;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

void Change(benchmark::State& state, const std::string& change) {
    const Figures& figures = Journeys(Repetition(change)).at(change);
    const double own = Median(figures.own);
    for (auto _ : state) state.SetIterationTime(own / 1000);
    state.counters["own_ms"] = own;
    state.counters["max_ms"] = std::ranges::max(figures.own);
    state.counters["waits_ms"] = Median(figures.waits);
    state.counters["clock_ms"] = figures.onClock;
}

/// The slow start beside the local one: `beyond_local_ms` is what the slower network costs, in rounds of its
/// latency at most three.
void SlowStart(benchmark::State& state) {
    const int repetition = Repetition("cold_start_slow_network");
    const Figures& figures = SlowStarts(repetition);
    const double own = Median(figures.own);
    for (auto _ : state) state.SetIterationTime(own / 1000);
    state.counters["own_ms"] = own;
    state.counters["max_ms"] = std::ranges::max(figures.own);
    state.counters["waits_ms"] = Median(figures.waits);
    state.counters["beyond_local_ms"] = own - Median(Journeys(repetition).at("cold_start").own);
    state.counters["rounds"] = Median(figures.rounds);
}

/// Resident bytes of the process.
double Resident() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The same journey again and again in one app: what the second pass holds beyond the first, and each later pass
/// beyond the one before.
void Passes(benchmark::State& state) {
    constexpr int kPasses = 5;
    constexpr double kMegabyte = 1 << 20;
    PacedApp app(false);
    std::vector<double> resident, heap;
    for (auto _ : state) {
        for (int pass = 0; pass < kPasses; ++pass) {
            app.Walk(pass == 0);
            app.VisitTabs();
            UserData::I().leaderboardHintShowed = false;
            app.Forget();
            malloc_trim(0);
            resident.push_back(Resident());
            heap.push_back(HeapInUse());
        }
    }
    state.counters["pass1_rss_MB"] = resident[0] / kMegabyte;
    state.counters["pass2_rss_MB"] = resident[1] / kMegabyte;
    state.counters["pass5_rss_MB"] = resident.back() / kMegabyte;
    state.counters["pass2_heap_growth_MB"] = (heap[1] - heap[0]) / kMegabyte;
    state.counters["later_heap_growth_MB"] = (heap.back() - heap[1]) / (kPasses - 2) / kMegabyte;
}

void RegisterChanges() {
    for (const char* change : kChanges) {
        benchmark::RegisterBenchmark(("changes/" + std::string(change)).c_str(),
                                     [change](benchmark::State& state) { Change(state, change); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("changes/cold_start_slow_network", SlowStart)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory/passes", Passes)->Iterations(1)->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool registered = (RegisterChanges(), true);

}  // namespace
}  // namespace zelto
