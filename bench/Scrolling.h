#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/Node.h"
#include "support/app/JourneyTest.h"

namespace zelto {
class ScrollView;
}

namespace zelto::bench {

/// Times whole frames of `app`, up to the GL calls, while `list` runs from its top to its end again and again.
/// Answers the list's content node.
Node& ScrollFramesOf(benchmark::State& state, JourneyTest& app, ScrollView& list);

/// The same, reporting how many rows of type `Row` the list holds.
template <class Row>
void ScrollFrames(benchmark::State& state, JourneyTest& app, ScrollView& list) {
    Node& content = ScrollFramesOf(state, app, list);
    state.counters["rows"] = static_cast<double>(content.GetComponentsInChildren<Row>().size());
}

}  // namespace zelto::bench
