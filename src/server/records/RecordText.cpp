/*
 * Builds the log text of each kind of record by filling a fixed pattern with a few of its fields.
 * The text of a whole game contains that of its header, which contains that of its leaderboard, so
 * rewording the innermost one changes all three.
 */
#include "server/records/RecordText.h"

#include <fmt/core.h>

#include "server/records/ApiDataFollowRecord.h"
#include "server/records/ApiDataFrame.h"
#include "server/records/ApiDataPlacement.h"
#include "server/records/ApiDataTab.h"
#include "server/records/ApiDataUser.h"
#include "server/records/ApiDataWexor.h"
#include "server/records/ApiDataWexorHeader.h"
#include "server/records/ApiLeaderboardHeader.h"
#include "server/records/ApiLeaderboardScore.h"

namespace zelto::ZeltoBuilder {

std::string ToString(const ApiDataTab& tab) {
    return fmt::format("tab {} ({}) with {} placements", tab.name, tab.url, tab.placementCount);
}

// Uses the placement's own text and href, so the result is the same before and after a header is
// attached.
std::string ToString(const ApiDataPlacement& placement) {
    return fmt::format("placement of {} ({})", placement.wexorText, placement.wexorHref);
}

// A default header reads "leaderboard by score, asc, in Points".
std::string ToString(const ApiLeaderboardHeader& board) {
    return fmt::format("leaderboard by {}, {}, in {}", board.leaderboardType, board.leaderboardSorting,
                       board.leaderboardPrefix);
}

std::string ToString(const ApiDataWexorHeader& header) {
    return fmt::format("game {} ({}), {}", header.name, header.url, ToString(header.leaderboardHeader));
}

// Gives the project's size in place of its text; 0 bytes means that only the header is known.
std::string ToString(const ApiDataWexor& wexor) {
    return fmt::format("{}, with a project of {} bytes", ToString(wexor.header), wexor.data.size());
}

std::string ToString(const ApiLeaderboardScore& score) {
    return fmt::format("score {} of {} ({})", score.value, score.userName, score.userHref);
}

// Leaves out the free-form `userData` as well as the contact and payment fields; anything added
// here ends up in the log.
std::string ToString(const ApiDataUser& user) {
    return fmt::format("user {} of rank {} with {} extra lives", user.handle, user.rank, user.extraLives);
}

std::string ToString(const ApiDataFollowRecord& follow) {
    return fmt::format("{} follows {}", follow.userhref, follow.follows_userhref);
}

std::string ToString(const ApiDataFrame& frame) {
    return fmt::format("frame {} at {}", frame.url, frame.imageUrl);
}

}  // namespace zelto::ZeltoBuilder
