/*
 * Turns the raw scores of a reply into a ranked list and formats single results as text. TopList
 * is the whole path: Read parses the reply, MergeScores keeps each player's best result and sorts,
 * and LimitScores cuts the list to kMostRows. GetPlace then reads a player's place from the
 * position in such a list, so it needs sorted input.
 */
#include "app/competitions/leaderboards/LeaderboardScores.h"

#include <algorithm>
#include <map>

#include "platform/core/Format.h"
#include "platform/core/TimeSpan.h"

namespace zelto::LeaderboardScores {

using namespace ZeltoBuilder;

Scores Read(const std::string& jsString) {
    return ApiLeaderboardScore::Create(jsString).value_or(Scores());
}

Scores MergeScores(const Header& header, const Scores& inputScores) {
    const bool ascending = header.leaderboardHeader.IsAscending();
    Scores merged;
    std::map<std::string, std::size_t> positions;
    for (const ApiLeaderboardScore& score : inputScores) {
        // Written as a negation so that NaN is dropped as well.
        if (!(score.value > 0)) continue;
        const auto [position, isFirst] = positions.try_emplace(score.userHref, merged.size());
        if (isFirst) merged.push_back(score);
        ApiLeaderboardScore& best = merged[position->second];
        // When lower is better, 12.5 followed by 10 for the same player leaves 10. An equal value
        // does not replace the earlier entry.
        if (ascending ? score.value < best.value : score.value > best.value) best = score;
    }
    // A stable sort keeps tied players in the order in which the reply first named them.
    std::ranges::stable_sort(
        merged, ascending ? ApiLeaderboardScore::CopmareScoresAsc : ApiLeaderboardScore::CopmareScoresDesc);
    return merged;
}

Scores LimitScores(Scores inputScores) {
    if (inputScores.size() > kMostRows) inputScores.resize(kMostRows);
    return inputScores;
}

Scores TopList(const Header& header, const std::string& jsString) {
    return LimitScores(MergeScores(header, Read(jsString)));
}

int GetPlace(const Scores& scores, const std::string& href) {
    const auto found = std::ranges::find(scores, href, &ApiLeaderboardScore::userHref);
    return found == scores.end() ? 0 : static_cast<int>(found - scores.begin()) + 1;
}

ScoreType ScoreTypeOf(const Header& header) {
    const std::string& type = header.leaderboardHeader.leaderboardType;
    if (type == ApiLeaderboardHeader::TYPE_SCORE) return ScoreType::Score;
    return type == ApiLeaderboardHeader::TYPE_TIME ? ScoreType::Time : ScoreType::Undefined;
}

std::string ScoreText(float score, ScoreType type) {
    if (type == ScoreType::Prize) return "";
    if (type != ScoreType::Time) return ToText(score);
    // A time of 75.4 seconds becomes 75400 milliseconds and shows as 01:15, with the fraction
    // dropped.
    const TimeSpan time = TimeSpan::FromMilliseconds(std::round(score * 1000.0));
    return Format("{0:D2}:{1:D2}", time.Minutes(), time.Seconds());
}

}  // namespace zelto::LeaderboardScores
