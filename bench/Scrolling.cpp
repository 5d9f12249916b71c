/*
 * Moves the list's content by 60 units in each pass, then runs a frame and records its drawing,
 * all inside the timed loop.
 */
#include "bench/Scrolling.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/widgets/ScrollView.h"

namespace zelto::bench {

Node& ScrollFramesOf(benchmark::State& state, JourneyTest& app, ScrollView& list) {
    constexpr float kUnitsPerFrame = 60;
    RectTransform& content = *list.Content();
    // At least 60, so that `fmod` never divides by zero: content that fits its viewport gets (0 +
    // 60) mod 60 = 0 and stays put.
    const float range = std::max(content.Height() - list.Viewport().Height(), kUnitsPerFrame);

    DrawList drawList;
    for (auto _ : state) {
        const Vec2 position = content.AnchoredPosition();
        content.SetAnchoredPosition({position.x, std::fmod(position.y + kUnitsPerFrame, range)});
        app.RunFrame();
        Stage::I().Record(drawList, Screen::I().Size());
    }
    return content.GetNode();
}

}  // namespace zelto::bench
