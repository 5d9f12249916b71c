/*
 * Keeps one card per competition url, made when first asked for, and turns score replies into rows
 * on it. Init, InitFollowers and InitMonth each reduce a reply to entries of href, id, name, value
 * and prize place, and ShowRows writes these into the rows of a BoardList. ShowRows then asks the
 * server for the players' details, and that later reply fills in pictures, names and badge ranks.
 * Rows are found again by player href across the cards, so the reply does not depend on which page
 * is on show.
 */
#include "app/competitions/leaderboards/LeaderboardPages.h"

#include "app/common/catalogue/CompetitonWexors.h"
#include "app/competitions/leaderboards/BoardList.h"
#include "app/competitions/leaderboards/LeaderboardContainerItem.h"
#include "app/competitions/leaderboards/LeaderboardItem.h"
#include "platform/core/Strings.h"
#include "server/records/Collection.h"
#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;
using namespace LeaderboardScores;

void ApplyUser(LeaderboardItem& row, const Json& user) {
    const std::string imageUrl = user["image_url"].AsString();
    // The avatar is set again only when its url differs from the one the row already has.
    if (imageUrl != row.ImageUrl()) row.SetAvatar(imageUrl);
    row.SetUserName(user["handle"].AsString());
    row.LoadRank();
}

}  // namespace

void LeaderboardPages::Describe(Fields<LeaderboardPages>& layout) {
    layout.Required("containerTemplate", &LeaderboardPages::containerTemplate);
    layout.Signal("followedTabSelected", &LeaderboardPages::followedTabSelected);
}

void LeaderboardPages::SetActiveContainer(const std::string& url) {
    // Fetched before the loop, because GetContainer adds a new card to the map and the loop must
    // switch that one on too.
    LeaderboardContainerItem& shown = GetContainer(url);
    for (const auto& [key, card] : containers) card->SetActive(key == url);
    shown.Reset();
}

void LeaderboardPages::Init(const Header& header, const std::string& jsString) {
    const Scores scores = Read(jsString);
    if (scores.empty()) return;
    const Scores list = LimitScores(MergeScores(header, scores));
    // The list serves as its own prize list, so a player's place and prize place are the same
    // here.
    ShowRows(GetContainer(header.url).Container(), EntriesOf(list, list), ScoreTypeOf(header), header.url);
}

void LeaderboardPages::InitFollowers(const Header& header, const std::string& jsString) {
    BoardList& list = GetContainer(header.url).FollowersContainer();
    const Scores followed = Read(jsString);
    if (followed.empty()) {
        // An empty reply clears this list, unlike in Init, since a user who has just unfollowed
        // the last player should see no rows.
        list.Show<LeaderboardItem>({});
        return;
    }
    // Prizes go by the place among all players. Someone who is first among the followed but
    // seventh overall shows place 1 with the prize for place 7, and someone outside the overall
    // list gets prize place 0 and so no prize.
    const Scores allPlayers = TopList(header, CompetitonWexors::I().LeaderboardJson(header.url));
    ShowRows(list, EntriesOf(LimitScores(MergeScores(header, followed)), allPlayers), ScoreTypeOf(header), header.url);
}

void LeaderboardPages::InitMonth(const std::string& jsString) {
    const std::vector<Json> users = ObjectsOf(jsString);
    if (users.empty()) return;
    Entries entries;
    for (const Json& user : users) {
        const float earnings = user["achievements"]["thirty_day_earnings"].AsFloat();
        // Users without earnings are skipped and take up no place. The others keep the reply's
        // order, as nothing sorts them here.
        if (earnings == 0) continue;
        // The prize place stays 0, which does no harm: for ScoreType::Prize, InitPrize shows the
        // value itself and never looks at the place.
        entries.push_back({user["url"].AsString(), user["_id"].AsString(), user["handle"].AsString(), earnings});
    }
    ShowRows(GetContainer(kMonth).Container(), entries, ScoreType::Prize, kMonth);
}

LeaderboardItem* LeaderboardPages::GetItem(const std::string& url, const std::string& userHref, bool followers) const {
    const BoardList* list = FindList(url, followers);
    return list ? list->GetItem<LeaderboardItem>(userHref) : nullptr;
}

LeaderboardPages::Rows LeaderboardPages::GetItems(const std::string& userHref, bool followers) const {
    Rows rows;
    for (const auto& [url, card] : containers) {
        if (LeaderboardItem* row = GetItem(url, userHref, followers)) rows.push_back(row);
    }
    return rows;
}

LeaderboardPages::Rows LeaderboardPages::GetLeaderboardItems(const std::string& url, bool followers) const {
    const BoardList* list = FindList(url, followers);
    return list ? list->GetItems<LeaderboardItem>() : Rows();
}

const BoardList* LeaderboardPages::FindList(const std::string& url, bool followers) const {
    // Uses find rather than the index operator, which would add an empty card for an unknown url.
    const auto found = containers.find(url);
    if (found == containers.end()) return nullptr;
    return followers ? &found->second->FollowersContainer() : &found->second->Container();
}

LeaderboardPages::Entries LeaderboardPages::EntriesOf(const Scores& list, const Scores& allPlayers) {
    Entries entries;
    for (const ApiLeaderboardScore& score : list) {
        entries.push_back({.href = score.userHref,
                           .id = Strings::Replace(score.userHref, "/users/", ""),
                           .name = score.userName,
                           .value = score.value,
                           .prizePlace = GetPlace(allPlayers, score.userHref)});
    }
    return entries;
}

LeaderboardContainerItem& LeaderboardPages::GetContainer(const std::string& url) {
    // Adds an empty reference for a new url, which is filled in below. Map references stay valid
    // when other keys are added, so this one can be assigned through.
    Ref<LeaderboardContainerItem>& card = containers[url];
    if (card) return *card;

    card = containerTemplate.Instantiate<LeaderboardContainerItem>(GetNode());
    card->SetMonth(url == kMonth);
    card->onTabClickedEvent.Subscribe(this, [this](int tab) {
        if (tab == LeaderboardContainerItem::kFollowedTab) followedTabSelected.Raise();
    });
    return *card;
}

void LeaderboardPages::ShowRows(BoardList& list, const Entries& entries, ScoreType type, const std::string& url) {
    std::vector<std::string> hrefs;
    for (const Entry& entry : entries) hrefs.push_back(entry.href);

    int place = 0;
    for (LeaderboardItem* row : list.Show<LeaderboardItem>(hrefs)) {
        // The index is read before it grows: the first row takes entries[0] and is then given
        // place 1. This relies on Show returning the rows in the order of the hrefs.
        const Entry& entry = entries[place++];
        // Init must precede InitPrize, because it hides the prize field.
        row->Init(place, entry.value, type);
        row->InitPrize(entry.prizePlace, entry.value, type, url);
        row->SetUser(entry.href, entry.id);
        row->SetUserName(entry.name);
    }

    // In two halves, which keeps each address short.
    const auto middle = hrefs.begin() + std::ssize(hrefs) / 2;
    // A full list of 99 splits into 49 and 50.
    for (const auto& half : {std::vector(hrefs.begin(), middle), std::vector(middle, hrefs.end())}) {
        ApiRequest::GetUserLeaderboardData(ApiRequest::MergeUserHrefs(half))
            .OnReply(this, &LeaderboardPages::OnLeaderboardDataReceived)
            .Send();
    }
}

void LeaderboardPages::OnLeaderboardDataReceived(const HTTPReply& reply) {
    if (!Succeeded(reply)) return;
    for (const Json& user : reply->DataAsJson()["objects"].Items()) {
        for (const bool followers : {false, true}) {
            // A player can have a row on several cards and in both lists of a card, so all of them
            // are updated.
            for (LeaderboardItem* row : GetItems(user["url"].AsString(), followers)) ApplyUser(*row, user);
        }
    }
}

}  // namespace zelto
