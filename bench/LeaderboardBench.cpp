#include <benchmark/benchmark.h>

#include "app/competitions/leaderboards/BoardRow.h"
#include "bench/Scrolling.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// The real app, with the fullest board of the sandbox open over the lobby.
class OpenBoard final : public JourneyTest {
public:
    OpenBoard() {
        LaunchToLobby();
        UserData::I().leaderboardHintShowed = true;
        Windows::Open("LeaderboardScreen");
        WaitForWindow("LeaderboardScreen");
        Settle();
    }

    ScrollView& List() const { return ui.Get<ScrollView>("LeaderboardScreen/scrollRect"); }

private:
    void TestBody() override {}
};

/// A whole frame, up to the GL calls, while the list runs from its top to its end again and again.
void ScrollFrame(benchmark::State& state) {
    OpenBoard app;
    bench::ScrollFrames<BoardRow>(state, app, app.List());
}

BENCHMARK(ScrollFrame)->Name("leaderboard/scroll_frame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
