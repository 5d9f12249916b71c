/*
 * Holds the catalogue of competitions by tab, together with leaderboard headers, scores, deciles
 * and prizes. `LoadAhead` may walk the tabs early; `LoadTab` and `FetchLeaderboardTabs` then take
 * over such a walk, even an unfinished one, and otherwise send the requests themselves. Feed
 * records and leaderboard headers arrive in no fixed order, so `FilterLeaderboardHeaders` runs
 * after each change of either. The board loaders work side by side and write into maps keyed by
 * url, as indexes can shift while they wait.
 */
#include "app/competitions/catalogue/CompetitonWexors.h"

#include "app/lobby/tiles/LobbyUtils.h"
#include "app/rewards/ranks/GameHistoryUtils.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;
using Outcome = CatalogueQueries::TabContents::Outcome;

// `PrivateGameExist` only asks whether anything runs, so it looks at fewer placements than a real
// load.
constexpr int kPrivateGamePlacements = 50;
/// As many as an environment's first tab may place.
constexpr int kAllPlacements = 1000;
/// A first-time game costs one life more from each of these hours before its end on.
constexpr int kSubmitCostSteps[] = {24, 12, 6, 3};

// A record without tags counts as `Normal` and so as having a leaderboard. Headers from placements
// carry no tags, so the answer is only final once the full header is loaded.
bool HasLeaderboard(const ApiDataWexor& wexor) {
    const LobbyTileTypes kind = LobbyUtils::GetLobbyFeedTileType(wexor.header.tagList);
    return kind != LobbyTileTypes::Promo && kind != LobbyTileTypes::Just4Fun;
}

/// Answers whether there was a code.
bool ForgetPrivateGameCode() {
    UserData& user = UserData::I();
    if (user.CustomEnvironment().empty()) return false;
    user.SetCustomEnvironment("");
    user.SaveCustomEnvironment();
    return true;
}

}  // namespace

CompetitonWexors& CompetitonWexors::I() {
    return Service<CompetitonWexors>();
}

// Asked again after waits, by `TakeWalk` and by the updater, because a tab's environment may have
// changed since its load began.
std::string CompetitonWexors::EnvironmentOf(TabType tab) {
    switch (tab) {
        case TabType::Feed: return ApiConsts::Environment();
        case TabType::Store: return ApiConsts::StoreEnvironment;
        case TabType::Leaderboard: return ApiConsts::LeaderboardEnvironment();
        case TabType::PlayersScreen: return ApiConsts::ContactsBannerEnvironment;
    }
    return {};
}

// Uses the early walk if there is a fitting one, else loads the tab now. False means that the tab
// or some record's data failed; in the latter case the records are stored all the same.
Task<bool> CompetitonWexors::LoadTab(TabType tab) {
    std::optional<Walked> walked;
    if (const auto walk = TakeWalk(tab)) walked = co_await walk->walked;
    const auto contents =
        walked ? walked->contents : co_await CatalogueQueries::LoadTabs(EnvironmentOf(tab), kAllPlacements);
    if (contents.outcome == Outcome::Failed) co_return false;
    // The order of the tests matters: the code is forgotten only when the feed came back empty,
    // not when the request failed. Without a code the empty feed is accepted and stored.
    if (contents.outcome == Outcome::NothingPlaced && tab == TabType::Feed && ForgetPrivateGameCode()) co_return false;

    if (walked) {
        SetWexors(tab, std::move(walked->records));
        co_return walked->isComplete;
    }
    // Stored before their data is there. `LoadMeta` then fills these same objects in place.
    SetWexors(tab, CatalogueQueries::MakeRecords(contents.running));
    co_return co_await LoadMeta(tab);
}

// A walk serves once: it leaves the map even when it is refused for its age or for another
// environment.
std::optional<CompetitonWexors::Walk> CompetitonWexors::TakeWalk(TabType tab) {
    const auto found = walks.find(tab);
    if (found == walks.end()) return std::nullopt;
    Walk walk = std::move(found->second);
    walks.erase(found);
    // A negative `endedAt` marks a walk that is still running, which is never stale. An ended one
    // is good for `kAheadSeconds`.
    const bool isStale = walk.endedAt >= 0 && Time::RealNow() - walk.endedAt > kAheadSeconds;
    if (walk.environment != EnvironmentOf(tab) || isStale) return std::nullopt;
    return walk;
}

Task<bool> CompetitonWexors::LoadMeta(TabType tab) {
    const bool complete = co_await CatalogueQueries::LoadWexorsData(GetWexors(tab));
    FilterLeaderboardHeaders();  // Only now are the tags known.
    co_return complete;
}

Task<bool> CompetitonWexors::LoadLeaderboardsWexor() {
    return LoadLeaderboardsWexor(FetchLeaderboardTabs());
}

Task<CatalogueQueries::TabContents> CompetitonWexors::FetchLeaderboardTabs(bool ahead) {
    // An ahead call also takes an older walk out of the map, but drops it instead of waiting for
    // it.
    if (const auto walk = I().TakeWalk(TabType::Leaderboard); walk && !ahead)
        co_return (co_await walk->walked).contents;
    CatalogueQueries::TabContents contents =
        co_await CatalogueQueries::LoadTabs(EnvironmentOf(TabType::Leaderboard), kAllPlacements);
    // Each board's scores, places and prizes come down while the feed, which decides the boards shown, is loading.
    for (const ApiDataWexorHeader& header : contents.running) {
        // The same requests that `LoadTopScores`, `LoadLeaderboardDecilePositions` and
        // `LoadLeaderboardTiers` make later. Keep the arguments alike, `kTopScores` included, so
        // that what is sent early is what is asked for afterwards.
        ApiRequest::GetTopLeaderboardScores(header, kTopScores).SendAhead();
        ApiRequest::GetLeaderboardDecilePositions(header).SendAhead();
        ApiRequest::GetLeaderboardTiers(header).SendAhead();
    }
    co_return contents;
}

// Starts the walks together and ends when the last one has. Each is put into `walks` while it
// runs, so that a load coming in between joins it and sends nothing twice.
Task<> CompetitonWexors::LoadAhead() {
    UserData& user = UserData::I();
    // Must precede the loop, which tests the stored code to decide whether the feed is walked.
    user.LoadCustomEnvironment();
    std::vector<Task<Walked>> walked;
    for (const TabType tab : {TabType::Store, TabType::PlayersScreen, TabType::Feed, TabType::Leaderboard}) {
        if (tab == TabType::Feed && !user.CustomEnvironment().empty()) continue;
        walked.push_back(WalkTab(tab));
        I().walks[tab] = {.environment = EnvironmentOf(tab), .walked = walked.back()};
    }
    for (const Task<Walked>& walk : walked) co_await walk;
}

Task<CompetitonWexors::Walked> CompetitonWexors::WalkTab(TabType tab) {
    Walked walked;
    // Leaderboards are kept as headers only, so this walk has no records to fill.
    if (tab == TabType::Leaderboard) {
        walked.contents = co_await FetchLeaderboardTabs(true);
    } else {
        walked.contents = co_await CatalogueQueries::LoadTabs(EnvironmentOf(tab), kAllPlacements);
        walked.records = CatalogueQueries::MakeRecords(walked.contents.running);
        walked.isComplete = co_await CatalogueQueries::LoadWexorsData(walked.records);
    }
    // The entry is gone if a load has already taken the walk, and then nobody needs its end time.
    if (const auto walk = I().walks.find(tab); walk != I().walks.end()) walk->second.endedAt = Time::RealNow();
    co_return walked;
}

// Takes the tabs' request as a task, so the caller can start it early and do other work before the
// boards are loaded. On failure the earlier headers stay; an empty tab clears them.
Task<bool> CompetitonWexors::LoadLeaderboardsWexor(Task<CatalogueQueries::TabContents> fetched) {
    const auto contents = co_await fetched;
    if (contents.outcome == Outcome::Failed) co_return false;
    leaderboardWexorHeaders = contents.running;
    // Done before the scores are loaded, so that no requests go out for boards that will not be
    // shown.
    FilterLeaderboardHeaders();
    co_await LoadLeaderboards();
    co_return true;
}

Task<bool> CompetitonWexors::PrivateGameExist(std::string environment) {
    const auto contents = co_await CatalogueQueries::LoadTabs(environment, kPrivateGamePlacements);
    co_return !contents.running.empty();
}

void CompetitonWexors::SetWexors(TabType tab, WexorList list) {
    // Leaderboards live in `leaderboardWexorHeaders`, not in `wexors`, so a list for that tab is
    // ignored.
    if (tab == TabType::Leaderboard) return;
    wexors[tab] = std::move(list);
    FilterLeaderboardHeaders();
}

// Takes out the boards of current competitions whose kind has none, along with their scores.
// Headers behind a removed one move down, so an index obtained earlier may then mean another
// board.
void CompetitonWexors::FilterLeaderboardHeaders() {
    for (const WexorPtr& wexor : CurrentWexors()) {
        if (HasLeaderboard(*wexor)) continue;
        std::erase_if(leaderboardWexorHeaders, [&](const auto& header) { return header.url == wexor->header.url; });
        leaderboardsJson.erase(wexor->header.url);
    }
}

int CompetitonWexors::GetWexorLeaderboardIndex(const ApiDataWexor& wexor) const {
    const auto found = std::ranges::find(leaderboardWexorHeaders, wexor.header.url, &ApiDataWexorHeader::url);
    return found == leaderboardWexorHeaders.end() ? -1 : static_cast<int>(found - leaderboardWexorHeaders.begin());
}

// Null for an index out of range, such as the -1 of `GetWexorLeaderboardIndex`. The pointer leads
// into the vector and must not be used after a wait, during which the vector may change.
const ApiDataWexorHeader* CompetitonWexors::LeaderboardHeaderAt(int index) const {
    return index >= 0 && index < std::ssize(leaderboardWexorHeaders) ? &leaderboardWexorHeaders[index] : nullptr;
}

Task<> CompetitonWexors::LoadLeaderboards() {
    // Only the scores are cleared. Deciles and prizes keep their earlier entries until a new reply
    // replaces them.
    leaderboardsJson.clear();
    std::vector<Task<bool>> loads;
    // All score requests start here, before the first wait, and run beside those for deciles and
    // tiers.
    for (int index = 0; index < std::ssize(leaderboardWexorHeaders); ++index) loads.push_back(LoadTopScores(index));
    co_await LoadLeaderboardTiersAndDecilePositions();
    for (const Task<bool>& load : loads) co_await load;
}

Task<> CompetitonWexors::LoadLeaderboardTiersAndDecilePositions() {
    std::vector<Task<bool>> loads;
    for (int index = 0; index < std::ssize(leaderboardWexorHeaders); ++index) {
        loads.insert(loads.end(), {LoadLeaderboardDecilePositions(index), LoadLeaderboardTiers(index)});
    }
    for (const Task<bool>& load : loads) co_await load;
}

Task<bool> CompetitonWexors::LoadTopScores(int index) {
    const ApiDataWexorHeader* header = LeaderboardHeaderAt(index);
    if (!header) co_return false;
    // Copied before the wait, because the header may be erased or moved while the request is under
    // way.
    const std::string url = header->url;
    const HTTPReply reply = co_await ApiRequest::GetTopLeaderboardScores(*header, kTopScores).SendAsync();
    // After a failure the url has no entry, and `LeaderboardJson` answers with an empty text.
    if (!IsCollection(reply)) co_return false;
    leaderboardsJson[url] = reply->DataAsText();
    co_return true;
}

Task<bool> CompetitonWexors::LoadLeaderboardDecilePositions(int index) {
    const ApiDataWexorHeader* header = LeaderboardHeaderAt(index);
    if (!header) co_return false;
    const std::string url = header->url;
    const HTTPReply reply = co_await ApiRequest::GetLeaderboardDecilePositions(*header).SendAsync();

    // A failed request is turned into an empty Json, so it takes the same path as a reply without
    // data and gives false.
    const Json data = (Succeeded(reply) ? reply->DataAsJson() : Json())["data"];
    Deciles& positions = leaderboardDecilePositions[url];
    leaderboardPlayersCount = data["count"].AsInt();
    // An object with fewer deciles than `positions` has places leaves the stored ones unchanged,
    // since the loop would read past the end of the reply's list.
    if (!data.IsObject() || data["decile"].Size() >= positions.size()) {
        for (std::size_t decile = 0; decile < positions.size(); ++decile)
            positions[decile] = data["decile"][decile].AsInt();
    }
    co_return data.IsObject();
}

Task<bool> CompetitonWexors::LoadLeaderboardTiers(int index) {
    if (!LeaderboardHeaderAt(index)) co_return false;
    // Copies the whole header, as both its url and its prize are needed after the wait.
    const ApiDataWexorHeader header = *LeaderboardHeaderAt(index);
    const HTTPReply reply = co_await ApiRequest::GetLeaderboardTiers(header).SendAsync();
    if (!IsCollection(reply)) co_return false;
    leaderboardTiers[header.url] = PrizesByPlace(reply->DataAsJson()["objects"][0]["tiers"], header.competitionPrize);
    co_return true;
}

std::string CompetitonWexors::LeaderboardJson(const std::string& url) const {
    const auto found = leaderboardsJson.find(url);
    return found == leaderboardsJson.end() ? "" : found->second;
}

CompetitonWexors::Deciles CompetitonWexors::GetLeaderboardDecilePositions(const std::string& url) const {
    const auto found = leaderboardDecilePositions.find(url);
    return found == leaderboardDecilePositions.end() ? Deciles{} : found->second;
}

// Negative once the competition has ended.
double CompetitonWexors::GetWexorRemainHours(const ApiDataWexor& wexor) {
    return (wexor.header.competitionEndOn - DateTime::UtcNow()).TotalHours();
}

// Adds one life for each step already reached. With 5 hours left, 24, 12 and 6 count and 3 does
// not, so the cost is `kLowestSubmitCost` + 3. With 30 hours none counts, and after the end all
// four do. Other kinds cost the lowest amount at any time.
int CompetitonWexors::GetPracticeGameSubmitCost(const ApiDataWexor& wexor) {
    if (LobbyUtils::GetLobbyFeedTileType(wexor.header.tagList) != LobbyTileTypes::FirstTime) return kLowestSubmitCost;
    const double hours = GetWexorRemainHours(wexor);
    return kLowestSubmitCost + std::ranges::count_if(kSubmitCostSteps, [&](int step) { return hours <= step; });
}

int CompetitonWexors::GetFirstTimeGameSubmitTime(int cost) {
    const int step = cost - kLowestSubmitCost - 1;
    return kSubmitCostSteps[step > 0 && step < std::ssize(kSubmitCostSteps) ? step : 1];
}

Task<bool> CompetitonWexors::LoadWinnings() {
    const HTTPReply reply = co_await ApiRequest::GetUserWinsAsync(UserData::I().UserHref());
    // On failure the winnings loaded earlier stay.
    if (!IsCollection(reply)) co_return false;
    winningsJson = reply->DataAsText();
    co_return true;
}

Task<> CompetitonWexors::LoadGameHistory() {
    const HTTPReply reply = co_await ApiRequest::GetUserWinsAsync(UserData::I().UserHref());
    if (!IsCollection(reply)) co_return;
    // Has to come first: the two steps below read the history back through `GameHistoryJson`.
    UserData::I().gameHistoryJson = reply->DataAsText();
    GameHistoryUtils::CheckExistRanks(GameHistoryJson());
    MixpanelWrapper::I().OnTotalPrizeMoneyEarned(
        RoundToInt(GameHistoryUtils::CalculateTotalEarnings(GameHistoryJson())));
}

// The text belongs to `UserData`, and the next `LoadGameHistory` overwrites it, so copy it if it
// must last.
const std::string& CompetitonWexors::GameHistoryJson() {
    return UserData::I().gameHistoryJson;
}

const std::string& CompetitonWexors::LeaderboardMonthJson() {
    return UserData::I().leaderboardMonthJson;
}

}  // namespace zelto
