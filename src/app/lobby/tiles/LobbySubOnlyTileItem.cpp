/*
 * Draws a competition whose compete button tells what the next run costs. The base's rule for
 * swapping buttons is replaced: here `value` changes only the button's picture and its two texts,
 * while the end of the competition and the player's verification decide which buttons show.
 * `Dress` applies one such look.
 */
#include "app/lobby/tiles/LobbySubOnlyTileItem.h"

#include "app/common/AlternativeLoginManager.h"
#include "foundation/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void LobbySubOnlyTileItem::Describe(Fields<LobbySubOnlyTileItem>& layout) {
    layout.Include<LobbyNormalTileItem>();
    layout.Required("competitionText", &LobbySubOnlyTileItem::competitionText);
    layout.Required("competitionTurnText", &LobbySubOnlyTileItem::competitionTurnText);
    layout.Required("competitionPicture", &LobbySubOnlyTileItem::competitionPicture);
    layout.Required("practicePlayButtonUnverified", &LobbySubOnlyTileItem::practicePlayButtonUnverified);
    layout.Required("competitionUnverified", &LobbySubOnlyTileItem::competitionUnverified);
    layout.Required("competitionPlayButtonOn", &LobbySubOnlyTileItem::competitionPlayButtonOn);
    layout.Required("competitionPlayButtonDis", &LobbySubOnlyTileItem::competitionPlayButtonDis);
    layout.Required("competitioPlayButtonExtra", &LobbySubOnlyTileItem::competitioPlayButtonExtra);
}

void LobbySubOnlyTileItem::SetInteractableComptitionPlayButton(bool value) {
    const bool unverified = AlternativeLoginManager::I().IsAnUnverifiedUser();
    // Before the end either the unverified pair or the normal pair shows, never both. After it,
    // only the refresh button of these five is left.
    competitionUnverified->SetActive(!HasEnded() && unverified);
    practicePlayButtonUnverified->SetActive(!HasEnded() && unverified);
    competitionPlayButton->SetActive(!HasEnded() && !unverified);
    practicePlayButton->SetActive(!HasEnded() && !unverified);
    refreshButton->SetActive(HasEnded());

    // The order of the tests matters. A free kept entry also passes `IsNextRunPaid`, so it is
    // asked about first, and a kept entry goes ahead of lives because it pays for the next run. A
    // player with a score, no entry and two lives gets the extra picture; one with neither score
    // nor entry ends in the last branch.
    if (!value) {
        Dress(competitionPlayButtonDis, "btn_compete_dis", "dsc_btn_compete_now_extra");
    } else if (IsNextRunFree()) {
        Dress(competitionPlayButtonOn, "btn_compete_now", "dsc_btn_compete_now");
    } else if (IsNextRunPaid()) {
        // The run costs nothing further, so the picture is that of a free one, and only the
        // button's text depends on earlier play.
        Dress(competitionPlayButtonOn, HasPlayed() ? "btn_compete_now_extra" : "btn_compete_now", "lbl_next_run_paid");
    } else if (HasPlayed() && CanCompete()) {
        Dress(competitioPlayButtonExtra, "btn_compete_now_extra", "btn_play_again_lives_left2");
    } else {
        Dress(competitionPlayButtonOn, "btn_compete_now", "dsc_btn_compete_now");
    }
}

void LobbySubOnlyTileItem::Dress(const SpritePtr& picture, std::string_view textKey, std::string_view turnTextKey) {
    competitionPicture->SetSprite(picture);
    competitionText->SetText(Localization::GetString(textKey));
    competitionTurnText->SetText(Localization::GetString(turnTextKey));
}

}  // namespace zelto
