#pragma once

#include "app/common/tiles/LobbyTile.h"

namespace zelto {

class Label;

/// A stage of the current mission, filled from its document: completed, current or locked, and how far its quests are.
class LobbyArcadeTileItem final : public LobbyTile {
public:
    static void Describe(Fields<LobbyArcadeTileItem>& layout);

    void CheckCompetitionPlayButtonsStatus() override;

private:
    void FillFromDocument(const Json& stage) override;
    void OnButtonPlayClicked();

    Ref<Label> gameNameText, gameDescText, stageText;
    /// One of them is shown.
    Ref<Node> playButton, playButtonCompleted, playButtonLocked;
    Json stageJSON;
};

}  // namespace zelto
