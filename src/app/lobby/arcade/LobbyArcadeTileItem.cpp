/*
 * Turns a stage document into a tile and opens the stage's screen on a tap. The document is kept
 * in stageJSON, since both the button state and the tap read it later. The stage's index, set
 * against the current one, picks which of three buttons is active, and the tap handler goes by
 * that choice instead of comparing again.
 */
#include "app/lobby/arcade/LobbyArcadeTileItem.h"

#include "app/common/tiles/LobbyTileForm.h"
#include "app/competitions/stages/StageViewScreen.h"
#include "app/rewards/missions/MissionProgress.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {

void LobbyArcadeTileItem::Describe(Fields<LobbyArcadeTileItem>& layout) {
    layout.Required("gameNameText", &LobbyArcadeTileItem::gameNameText);
    layout.Required("gameDescText", &LobbyArcadeTileItem::gameDescText);
    layout.Required("stageText", &LobbyArcadeTileItem::stageText);
    layout.Required("playButton", &LobbyArcadeTileItem::playButton);
    layout.Required("playButtonCompleted", &LobbyArcadeTileItem::playButtonCompleted);
    layout.Required("playButtonLocked", &LobbyArcadeTileItem::playButtonLocked);
    layout.Handler("OnButtonPlayClicked", &LobbyArcadeTileItem::OnButtonPlayClicked);
}

void LobbyArcadeTileItem::FillFromDocument(const Json& stage) {
    // Stored first, because CheckCompetitionPlayButtonsStatus at the end reads the stageRef from
    // this copy and not from the argument.
    stageJSON = stage;
    const std::string stageRef = stage["stageRef"].AsString();
    const auto share = MissionProgress::OfStage(UserData::I().CurrentMission(), stageRef);
    stageText->SetText(Format(Localization::GetString("lbl_stage_number"), stageRef));
    // A share of 0.5 is passed on as 50; a stage without a share leaves the second part empty.
    gameNameText->SetText(Format("<b>{0}</b>   {1}", Localization::GetString(stage["stageNameStringID"].AsString()),
                                 share ? Localization::GetPercentString(*share * 100) : ""));
    gameDescText->SetText(Localization::GetString(stage["stringID"].AsString()));
    CheckCompetitionPlayButtonsStatus();
}

void LobbyArcadeTileItem::CheckCompetitionPlayButtonsStatus() {
    const int mission = UserData::I().CurrentMission();
    const int current = MissionProgress::CurrentStageIndex(mission);
    const int stageIndex = GamesparksConfigUpdater::I().GetStageIndex(mission, stageJSON["stageRef"].AsString());
    // Exactly one of the three comparisons holds for any pair of indices. With `current` at 2,
    // stage 1 is completed, 2 can be played and 3 is locked.
    playButton->SetActive(stageIndex == current);
    playButtonCompleted->SetActive(stageIndex < current);
    playButtonLocked->SetActive(stageIndex > current);
}

void LobbyArcadeTileItem::OnButtonPlayClicked() {
    if (playButtonLocked->IsActive()) return;
    AudioWrapper::I().PlaySfx("play-feed");
    // Init comes before Open, so the screen has its stage and the tile's cover by the time it is
    // shown.
    Windows::Get<StageViewScreen>(WindowNames::kStageViewScreen)->Init(stageJSON, Form().Cover());
    Windows::Open(WindowNames::kStageViewScreen);
}

}  // namespace zelto
