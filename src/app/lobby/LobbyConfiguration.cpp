/*
 * Copies what the lobby needs from the backend's configuration into UserData and ResourceManager.
 * Register reads documents that GamesparksConfigUpdater already holds, so a refresh should have
 * ended before it runs, as it has in LobbyScreen's start-up. References go in first, then the
 * mission covers, which the caller waits for, and last the icons, which load on after Register has
 * ended.
 */
#include "app/lobby/LobbyConfiguration.h"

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

// The entries and the key are taken by value because Register does not wait for this task: its own
// lists are gone while icons still load. Icons come one after another, and one that fails is
// passed over.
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
    if (level.HasValue() && user.lastArcadeLevel != 1) user.lastArcadeLevel = level.AsInt();

    const auto mission = config.GetCurrentMission();
    // -1 stands for no mission stored yet; a mission that the player already has is not
    // overwritten.
    if (mission && user.CurrentMission() == -1) user.SetCurrentMission((*mission)["missionNumber"].AsInt());
}

}  // namespace

Task<> Register() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    TakeProgress(config);

    const std::vector<Json> prizes = config.Document(Kind::Prizes)["prizes"].Items();
    for (const Json& prize : prizes) {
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
        // The banner's address serves as its cache key too, and the task starts here, before the
        // loop below waits for the first one.
        covers.push_back({mission["missionNumber"].AsInt(), banner, LoadPicture(banner, banner)});
    }
    for (Cover& cover : covers) {
        // The reference is stored before the wait and whatever its outcome, so a cover whose
        // picture fails still has its address on record.
        ResourceManager::AddMissionCoverReferences(cover.number, cover.banner);
        if (const SpritePtr picture = co_await cover.loading) ResourceManager::AddMissionCover(cover.number, picture);
    }
    // Neither call is awaited, so slow icons do not hold up the lobby.
    LoadIcons(prizes, "prizeRef", ResourceManager::AddPrizeItemSprite);
    LoadIcons(items, "itemRef", ResourceManager::AddArcadeItemSprite);
}

}  // namespace zelto::LobbyConfiguration
