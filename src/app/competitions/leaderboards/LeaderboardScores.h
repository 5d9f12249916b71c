#pragma once

#include <string>
#include <vector>

#include "server/records/ApiDataWexorHeader.h"
#include "server/records/ApiLeaderboardScore.h"

namespace zelto::ZeltoBuilder {

/// How a leaderboard's value is shown.
enum class ScoreType { Undefined = 0, Score = 1, Time = 2, Prize = 3 };

}  // namespace zelto::ZeltoBuilder

/// The rules that turn a reply of scores into a ranked list.
namespace zelto::LeaderboardScores {

using Scores = std::vector<ZeltoBuilder::ApiLeaderboardScore>;
using Header = ZeltoBuilder::ApiDataWexorHeader;

inline constexpr std::size_t kMostRows = 99;

/// None for a reply that cannot be read.
Scores Read(const std::string& jsString);
/// Each player's best score, the best player first. Values of 0 or less are entries without a result, and are left out.
Scores MergeScores(const Header& header, const Scores& inputScores);
Scores LimitScores(Scores inputScores);
/// The list that a page shows for a reply.
Scores TopList(const Header& header, const std::string& jsString);
/// From 1; 0 for a player who is not on the list.
int GetPlace(const Scores& scores, const std::string& href);

ZeltoBuilder::ScoreType ScoreTypeOf(const Header& header);
/// A time is in seconds and shows as minutes and seconds. A prize has no score text.
std::string ScoreText(float score, ZeltoBuilder::ScoreType type);

}  // namespace zelto::LeaderboardScores
