#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Task.h"
#include "server/records/ApiLeaderboardScore.h"

/// The user's past scores, and the percentile place that each competition among them earned.
/// A place is 5, 10, 20, ... or 100, the top of the board. It is worked out once and kept in the preferences.
namespace zelto::GameHistoryUtils {

using Scores = std::vector<ZeltoBuilder::ApiLeaderboardScore>;

/// One entry for each competition, in order of first appearance: its "wexor", first "updated_at" and best "prize".
std::vector<Json> MergeGameHistory(const std::vector<Json>& inputWins);
/// The prize money of all entries of a history reply.
float CalculateTotalEarnings(const std::string& jsString);

/// Starts `LoadRank` for every competition of a history reply that has no place yet.
void CheckExistRanks(const std::string& gameHistoryJson);
/// Works out and stores the user's place; none when a request fails.
Task<std::optional<int>> LoadRank(std::string href);
bool RankExist(const std::string& href);
/// The lowest place when none is stored.
int GetRank(const std::string& href);
/// Rounded down; 0 for no competitions.
int GetAverageRank(const std::vector<std::string>& hrefs);
void CacheRank(const std::string& href, int rank);

/// One score for each player, in the board's order, with their best value above 0 or else 0.
Scores MergeScores(const Scores& inputScores, bool lowerIsBetter = false);
/// 0 for a player who is not on the board.
float GetUserScores(const std::string& userHref, const Scores& scores);
/// The place of `value` on a merged board.
int CalculateRank(float value, const Scores& scores, bool lowerIsBetter = false);

}  // namespace zelto::GameHistoryUtils
