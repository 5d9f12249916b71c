#pragma once

#include <string>

namespace zelto::ZeltoBuilder {

struct ApiDataFollowRecord;
struct ApiDataFrame;
struct ApiDataPlacement;
struct ApiDataTab;
struct ApiDataUser;
struct ApiDataWexor;
struct ApiDataWexorHeader;
struct ApiLeaderboardHeader;
struct ApiLeaderboardScore;

// One line about a record, fit for the log: it holds no phone number, e-mail address or account id.

std::string ToString(const ApiDataTab& tab);
std::string ToString(const ApiDataPlacement& placement);
std::string ToString(const ApiLeaderboardHeader& board);
std::string ToString(const ApiDataWexorHeader& header);
std::string ToString(const ApiDataWexor& wexor);
std::string ToString(const ApiLeaderboardScore& score);
std::string ToString(const ApiDataUser& user);
std::string ToString(const ApiDataFollowRecord& follow);
std::string ToString(const ApiDataFrame& frame);

}  // namespace zelto::ZeltoBuilder
