#pragma once

#include <functional>

#include "app/competitions/play/ScoreScreen.h"
#include "platform/layout/Fields.h"

namespace zelto {

/// The score of a stage run.
class ArcadeScoreScreen final : public ScoreScreen {
public:
    static void Describe(Fields<ArcadeScoreScreen>& layout) { layout.Include<ScoreScreen>(); }

    /// `callback` opens the window.
    void Init(float value, float /*nbrOfCommon*/, float /*nbrOfRare*/, float /*nbrOfEpic*/, float /*nbrOfLegendary*/,
              std::function<void()> callback) {
        SetScore(value);
        callback();
    }
};

}  // namespace zelto
