/*
 * Takes the backend's configuration into the user data and the resource manager, in two stages.
 * `SendAhead` sends the refresh early and prefetches pictures as the replies come in; `Register`
 * later reads the updater's documents, records names and addresses, and loads the pictures
 * themselves. Both stages use the same asset group and cache keys for missions, prizes and items,
 * which is what lets the second find the work of the first.
 */
#include "app/common/LobbyConfiguration.h"

#include "content/Pictures.h"
#include "content/library/ResourceManager.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto::LobbyConfiguration {
namespace {

using Kind = GamesparksConfigUpdater::Kind;

/// Null when it cannot be had. `cacheKey` names its file.
Task<SpritePtr> LoadPicture(std::string address, std::string cacheKey) {
    co_return Sprite::Create(co_await Pictures::Load(address, ZeltoBuilder::AssetGroup::kUserIcon, cacheKey));
}

// The entries are copied into the coroutine because `Register` does not await it and its own lists
// are gone when it ends. Icons load one after another, and one that fails is passed over without
// stopping the rest.
Task<> LoadIcons(std::vector<Json> entries, std::string refKey, void (*add)(const std::string&, SpritePtr)) {
    for (const Json& entry : entries) {
        const std::string ref = entry[refKey].AsString();
        if (const SpritePtr icon = co_await LoadPicture(entry["iconUrl"].AsString(), ref)) add(ref, icon);
    }
}

void TakeProgress(const GamesparksConfigUpdater& config) {
    UserData& user = UserData::I();
    // Only the arcade tab raises a stored level 1: it announces the token collector when it does.
    const Json level = config.UserInfos()["xpInfos"]["level"];
    // A missing level leaves the stored one as it is; any stored level other than 1 is
    // overwritten.
    if (level.HasValue() && user.lastArcadeLevel != 1) user.lastArcadeLevel = level.AsInt();

    const auto mission = config.GetCurrentMission();
    // Only a mission number of -1 is filled in, so one that is already set is kept.
    if (mission && user.CurrentMission() == -1) user.SetCurrentMission((*mission)["missionNumber"].AsInt());
}

Json DataOf(const GSDataResponse& response) {
    // A failed response becomes an empty document, so the loops over its lists have nothing to do.
    return response.success ? Json::Parse(response.json) : Json();
}

Task<> PrefetchPictures(Task<GSDataResponse> configuration, Task<GSDataResponse> tournamentsAndBanners) {
    using ZeltoBuilder::AssetGroup;
    const Json documents = DataOf(co_await configuration);
    for (const Json& mission : documents["missionConfig"]["missions"].Items()) {
        const std::string banner = mission["missionBanner"].AsString();
        // The key must stay equal to the one that `Register` passes to `LoadPicture`, here the
        // banner address itself, or the picture would be fetched again.
        Pictures::Prefetch(banner, AssetGroup::kUserIcon, banner);
    }
    for (const Json& prize : documents["prizesConfig"]["prizes"].Items()) {
        Pictures::Prefetch(prize["iconUrl"].AsString(), AssetGroup::kUserIcon, prize["prizeRef"].AsString());
    }
    for (const Json& item : documents["itemUIConfig"]["itemUIs"].Items()) {
        Pictures::Prefetch(item["iconUrl"].AsString(), AssetGroup::kUserIcon, item["itemRef"].AsString());
    }
    // Awaited only after the configuration's pictures are under way, so a slow configuration
    // delays the covers as well.
    const Json tabs = DataOf(co_await tournamentsAndBanners);
    for (const char* list : {"activeBanners", "activeTournaments"}) {
        for (const Json& entry : tabs[list].Items()) {
            // These go to another asset group and carry no key of their own.
            Pictures::Prefetch(entry["coverURL"].AsString(), AssetGroup::kProjectPreview);
        }
    }
}

}  // namespace

void SendAhead() {
    GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    config.SendRefreshAhead();
    // The prefetch is not awaited: it owns both moved replies and runs on after this returns.
    // Without replies there is nothing to prefetch.
    if (auto replies = config.RepliesAhead()) PrefetchPictures(std::move(replies->first), std::move(replies->second));
}

Task<> Register() {
    // What follows reads the documents as the updater holds them now and requests no refresh.
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    TakeProgress(config);

    const std::vector<Json> prizes = config.Document(Kind::Prizes)["prizes"].Items();
    for (const Json& prize : prizes) {
        // Addresses are recorded for all prizes at once, before any icon has loaded, so an icon
        // that fails still has its reference.
        ResourceManager::AddPrizeItemReference(prize["prizeRef"].AsString(), prize["iconUrl"].AsString());
    }
    const std::vector<Json> items = config.Document(Kind::ItemUI)["itemUIs"].Items();
    for (const Json& item : items) {
        ResourceManager::AddArcadeItemReference(item["itemRef"].AsString(), item["iconUrl"].AsString());
        ResourceManager::AddArcadeItemNameID(item["itemRef"].AsString(), item["stringID"].AsString());
    }
    // The covers are fetched side by side, and taken one at a time in their order.
    struct Cover {
        int number;
        std::string banner;
        Task<SpritePtr> loading;
    };
    std::vector<Cover> covers;
    for (const Json& mission : config.Document(Kind::Missions)["missions"].Items()) {
        const std::string banner = mission["missionBanner"].AsString();
        covers.push_back({mission["missionNumber"].AsInt(), banner, LoadPicture(banner, banner)});
    }
    for (Cover& cover : covers) {
        // Recorded before the wait, so the cover's address is known even if its picture never
        // comes.
        ResourceManager::AddMissionCoverReferences(cover.number, cover.banner);
        // Waiting in list order means that a slow cover holds back those after it, even if they
        // have already loaded.
        if (const SpritePtr picture = co_await cover.loading) ResourceManager::AddMissionCover(cover.number, picture);
    }
    // Neither call is awaited, so `Register` can end while both lists are still loading side by
    // side.
    LoadIcons(prizes, "prizeRef", ResourceManager::AddPrizeItemSprite);
    LoadIcons(items, "itemRef", ResourceManager::AddArcadeItemSprite);
}

}  // namespace zelto::LobbyConfiguration
