/*
 * Builds the texts above a competition's board: its name without tags, its kind of game and the
 * line on the top 20 percent. The kind comes from the catalogue's current competitions and the
 * last line from its decile data, so both depend on what the catalogue has loaded.
 */
#include "app/competitions/leaderboards/LeaderboardTitles.h"

#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/common/tiles/LobbyUtils.h"
#include "app/common/tiles/NameTags.h"
#include "app/competitions/leaderboards/LeaderboardScores.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"

namespace zelto::LeaderboardTitles {

std::string GetCleanerWexorName(const std::string& name) {
    return NameTags::WithoutLobbyTags(LobbyTileForm::WithoutFormTags(name));
}

LobbyTileTypes GetWexorLeaderboardType(const ZeltoBuilder::ApiDataWexorHeader& header) {
    for (const WexorPtr& wexor : CompetitonWexors::I().CurrentWexors()) {
        // Matches by url and uses the tags of the catalogue's entry, not those of the header
        // passed in. A competition no longer listed counts as Normal.
        if (wexor->header.url == header.url) return LobbyUtils::GetLobbyFeedTileType(wexor->header.tagList);
    }
    return LobbyTileTypes::Normal;
}

std::string GetGameType(LobbyTileTypes type) {
    using enum LobbyTileTypes;
    constexpr auto kStoreSubOnly = static_cast<LobbyTileTypes>(7);
    if (type == Normal || type == FirstTime || type == NormalNoSubmit)
        return Localization::GetString("lbl_board_main_game");
    if (type == SubOnly || type == kStoreSubOnly || type == SubOnlyNoSubmit)
        return Localization::GetString("lbl_board_sub_game");
    // Types outside these three groups give an empty text.
    return type == Just4Fun ? Localization::GetString("lbl_board_fun_game") : "";
}

std::string Top20Text(const ZeltoBuilder::ApiDataWexorHeader& header) {
    constexpr int kFewestPlayers = 100;
    const CompetitonWexors& catalogue = CompetitonWexors::I();
    // With 99 players the general text is shown, with 100 the actual score.
    if (catalogue.LeaderboardPlayersCount() < kFewestPlayers) {
        return Localization::GetString("lbl_scores_counter_less_100");
    }
    const float top20 = static_cast<float>(catalogue.LeaderboardDecilePositions_Top20(header.url));
    // Formatted like the board's own results, so 90 on a time board reads 01:30.
    const std::string shown = LeaderboardScores::ScoreText(top20, LeaderboardScores::ScoreTypeOf(header));
    return Format(Localization::GetString("lbl_score_for_top_20"), shown);
}

}  // namespace zelto::LeaderboardTitles
