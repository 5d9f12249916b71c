#include <benchmark/benchmark.h>

#include "app/competitions/leaderboards/BoardRow.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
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
    constexpr float kUnitsPerFrame = 60;
    OpenBoard app;
    RectTransform& content = *app.List().Content();
    const float range = content.Height() - app.List().Viewport().Height();

    DrawList list;
    for (auto _ : state) {
        const Vec2 position = content.AnchoredPosition();
        content.SetAnchoredPosition({position.x, std::fmod(position.y + kUnitsPerFrame, range)});
        app.RunFrame();
        Stage::I().Record(list, Screen::I().Size());
    }
    state.counters["rows"] = static_cast<double>(content.GetNode().GetComponentsInChildren<BoardRow>().size());
}

BENCHMARK(ScrollFrame)->Name("leaderboard/scroll_frame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
