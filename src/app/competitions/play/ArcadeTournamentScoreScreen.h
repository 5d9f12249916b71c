#pragma once

#include "app/competitions/play/ScoreScreen.h"
#include "platform/layout/Fields.h"

namespace zelto {

/// The score of a tournament run.
class ArcadeTournamentScoreScreen final : public ScoreScreen {
public:
    static void Describe(Fields<ArcadeTournamentScoreScreen>& layout) { layout.Include<ScoreScreen>(); }

    /// Call it before the window opens.
    void Init(float value) { SetScore(value); }
};

}  // namespace zelto
