/*
 * Measures a frame of a scrolling list of 200 rows and the loading of a scene of 60 pop-ups. Both
 * build their XML with `Rows` before the timed loop, so formatting is not measured.
 */
#include <benchmark/benchmark.h>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Stage.h"
#include "platform/layout/Template.h"
#include "platform/widgets/ScrollView.h"
#include "support/TestRuntime.h"
#include "support/ui/Ui.h"

namespace zelto {
namespace {

constexpr int kRows = 200;
constexpr int kWindows = 60;
constexpr int kFramesEndToEnd = 1000;

// Texts differ from row to row: the first has 1, Player 1 and 90000, the 200th has 200, Player 200
// and 82637.
std::string Rows(int count) {
    std::string xml;
    for (int row = 0; row < count; ++row) {
        xml += fmt::format(R"(<ListRow><Art sprite="icons/gem" size="96"/><Label style="strong" literal="{0}"/>
            <Label style="player" literal="Player {0}" grow="1"/><Label style="subheading" literal="{1}"/></ListRow>)",
                           row + 1, 90'000 - 37 * row);
    }
    return xml;
}

/// A whole frame of a scrolling list, up to the batches that the GL calls would draw.
void ScrollFrame(benchmark::State& state) {
    TestRuntime runtime;
    Ui ui(runtime);
    ui.Load(fmt::format(R"(<Scroll name="List" gap="18">{}</Scroll>)", Rows(kRows)));
    auto& view = ui.Get<ScrollView>("List");
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // Positions run 0.001, 0.002 up to 0.999; then 1000 % 1000 = 0 starts over, so 1 itself is
        // never set.
        view.SetVerticalNormalizedPosition(static_cast<float>(++frame % kFramesEndToEnd) / kFramesEndToEnd);
        runtime.RunFrame();
        Stage::I().Record(list, {1080, 1920});
    }
    state.counters["quads"] = static_cast<double>(list.Result().QuadCount());
}
BENCHMARK(ScrollFrame)->Name("ui/scroll_frame")->Unit(benchmark::kMicrosecond);

/// Reads and builds a scene of closed pop-ups of about 35 nodes each.
void LoadScene(benchmark::State& state) {
    std::string xml;
    for (int window = 0; window < kWindows; ++window) {
        // The raw string needs its `xml` delimiter: the `)"` in `Close(1)"` would end a plain one.
        xml += fmt::format(
            R"xml(<Popup window="W{}" title="lbl_oops" close="Close(1)">{}<Button text="btn_ok"/></Popup>)xml", window,
            Rows(6));
    }
    for (auto _ : state) {
        // Built anew in each pass, so its setup and teardown count too.
        TestRuntime runtime;
        Ui(runtime).Load(xml);
    }
}
BENCHMARK(LoadScene)->Name("ui/load_scene")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelto
