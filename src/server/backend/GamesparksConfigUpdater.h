#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/scene/Task.h"
#include "server/backend/ConfigDocument.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

/// Holds the backend's configuration documents and the player state. All are empty until the first refresh.
///
/// The `...Json` members answer a document's text. To read one, use `Document`, which is parsed once per change.
/// Lookups answer copies, or none when nothing matches; refs are compared exactly.
class GamesparksConfigUpdater final : public GlobalSingletonBehaviour<GamesparksConfigUpdater> {
public:
    enum class Kind {
        BonusTimer,
        PlayerState,
        ItemUI,
        Missions,
        PrizeSets,
        Perks,
        Prizes,
        Shop,
        Stages,
        BetScaling,
        Quests,
        MessageHistory,
        TournamentsAndBanners,
    };
    using Found = std::optional<Json>;

    /// Refreshes all documents, then calls `onUpdate`, also after a failure, which keeps the documents as they are.
    Task<> ForceUpdateConfig(std::function<void()> onUpdate = {});
    /// Sends the requests of the next `ForceUpdateConfig` ahead of it: it takes their replies, on their way or come,
    /// if it starts within `kAheadSeconds`. Nothing is stored before it does.
    void SendRefreshAhead();
    static constexpr double kAheadSeconds = 5;
    /// Of the refresh sent ahead and not yet taken, the replies of the configuration and of the tournaments and
    /// banners, for what may be fetched on them meanwhile.
    std::optional<std::pair<Task<GSDataResponse>, Task<GSDataResponse>>> RepliesAhead() const;
    /// Fetches the player state, with the configuration that comes along; answers whether it came.
    Task<bool> RefreshPlayerState();

    /// The parsed document, shared by all readers: copy what you mean to change.
    const Json& Document(Kind kind) const { return At(kind).Tree(); }
    /// How long ago the document last arrived, whether or not it changed.
    TimeSpan AgeOf(Kind kind) const { return DateTime::UtcNow() - At(kind).StoredAt(); }
    /// The "userInfos" of the player state; shared like `Document`.
    Json UserInfos() const;
    /// The amount held of a currency code; 0 when the player state has none.
    int GetCurrencyAmount(const std::string& currency) const;
    bool UserHaveCurrency(const std::string& currency, int needCount) const;
    /// The player's level in the arcade; 0 when the player state has none.
    int GetUserLevel() const;
    /// Counts the player states that came from the backend; local changes leave it as it is.
    int PlayerStateRevision() const { return playerStateRevision; }

    const std::string& BonusTimerConfigJson() const { return At(Kind::BonusTimer).Text(); }
    const std::string& UserDataJson() const { return At(Kind::PlayerState).Text(); }
    const std::string& ItemUIConfigJson() const { return At(Kind::ItemUI).Text(); }
    const std::string& MissionConfigJson() const { return At(Kind::Missions).Text(); }
    const std::string& PrizeSetConfigJson() const { return At(Kind::PrizeSets).Text(); }
    const std::string& PerkConfigJson() const { return At(Kind::Perks).Text(); }
    const std::string& PrizeConfigJson() const { return At(Kind::Prizes).Text(); }
    const std::string& ShopConfigJson() const { return At(Kind::Shop).Text(); }
    const std::string& MissionStageConfigJson() const { return At(Kind::Stages).Text(); }
    const std::string& BetScalingConfig() const { return At(Kind::BetScaling).Text(); }
    const std::string& QuestsConfigJson() const { return At(Kind::Quests).Text(); }
    const std::string& MessageHistoryJson() const { return At(Kind::MessageHistory).Text(); }
    const std::string& TournamentsAndBannersJson() const { return At(Kind::TournamentsAndBanners).Text(); }

    /// Stores the player state, with "UserInfos" respelled "userInfos", and raises `onUserDataUpdate` with `json`.
    void SetUserDataJson(std::string json);
    /// Stores the player state that the answer to the event `order` (`GSDataResponse::order`) carries, unless that of
    /// an event sent after it is stored: answers come in any order, and an older one would undo what a newer one shows,
    /// such as a purchase's price. Every player state of the backend comes this way. Answers whether it was stored.
    bool TakePlayerState(std::string json, int order);
    void SetMissionConfigJson(std::string json);
    void SetMessageHistoryJson(std::string json);
    void SetTournamentsAndBannersJson(std::string json);

    Found GetMissionWithNumber(int missionNumber) const;
    bool AnyMoreMissionsExists(int missionNumber) const;
    Found GetStageWithStageRef(const std::string& stageRef) const;
    Found GetStageWithMissionAndIndex(int missionNumber, int index) const;
    /// The stage's position in its mission, or -1.
    int GetStageIndex(int missionNumber, const std::string& stageRef) const;
    Found GetPrizeWithPrizeRef(const std::string& prizeRef) const;
    Found GetPrizeSetWithPrizeSetRef(const std::string& prizeSetRef) const;
    Found GetPrizeSetWithPerkRef(const std::string& perkRef) const;
    Found GetPerkWithPerkRef(const std::string& perkRef) const;
    /// The banners of that "placement" whose end is still to come, in the document's order.
    std::vector<Json> GetRunningBanners(const std::string& placement) const;

    /// The player's last progress entry of that mission.
    Found GetMissionProgressWithNumber(int number) const;
    /// The highest mission number with a progress entry, or 0.
    int GetLastMissionUnlockedNumber() const;
    /// The progress entry of the highest mission.
    Found GetCurrentMission() const;
    /// The progress entry of the mission's furthest stage.
    Found GetCurrentStageInMission(int missionNumber) const;
    Found GetStageProgressInMissionWithStageRef(int missionNumber, const std::string& stageRef) const;
    Found GetPrizeInUserInventoryWithPrizeRef(const std::string& prizeRef) const;
    bool HasSouvenir(const std::string& findSouvenir) const;

    // Local changes, ahead of the backend's next word. Those of the player state do nothing while there is none.

    /// Changes only a currency that the player state lists.
    void ManualChangeUserCurrency(const std::string& currency, int value);
    void ManualChangeUserLevel(int value, int progress);
    void AddUserLevelProgress(int progress);
    /// Adds one to a prize already held, whatever amount `item` carries; else appends `item`.
    void AddPrizeToInvetory(const Json& item);
    /// `value` is in minutes. A configuration asked for before this does not change it back.
    void UpdateBonusTimerElapsed(float value);
    /// Appends to the stored history. While there is none the message is left to the first refresh.
    void AddMessageToHistory(const std::string& messageString);

    // Each carries the document's new text.
    Event<const std::string&> onBonusTimerUpdate;
    Event<const std::string&> onUserDataUpdate;      ///< At every write, changed or not.
    Event<const std::string&> onMissionDataUpdate;   ///< At every write, changed or not.
    Event<const std::string&> onArcadeConfigUpdate;  ///< When the stages change.

private:
    static constexpr std::size_t kDocumentCount = static_cast<std::size_t>(Kind::TournamentsAndBanners) + 1;

    const ConfigDocument& At(Kind kind) const { return documents[static_cast<std::size_t>(kind)]; }
    ConfigDocument& At(Kind kind) { return documents[static_cast<std::size_t>(kind)]; }
    /// Stores a document and raises its event, if it has one.
    void Write(Kind kind, std::string json);
    /// Of the event `order`.
    void TakeConfiguration(const Json& reply, int order);

    /// The three requests of a refresh, side by side.
    struct Refresh {
        std::optional<Task<GSDataResponse>> history;  ///< Only while no history is stored.
        std::optional<Task<GSDataResponse>> tournamentsAndBanners;
        std::optional<Task<GSDataResponse>> configuration;
        double sentAt = 0;
    };
    static Refresh SendRefresh();
    /// That sent ahead, if it is still fresh; or else a new one.
    Refresh TakeRefresh();
    /// Asks for the history when none is stored, unless it was `asked` for already.
    Task<> RefreshMessageHistory(std::optional<Task<GSDataResponse>> asked);
    void EditUserInfos(const std::function<void(Json userInfos)>& edit);

    std::array<ConfigDocument, kDocumentCount> documents;
    int playerStateRevision = 0;
    /// The event whose answer gave the player state held.
    int playerStateOrder = 0;
    /// How many events had been sent when a claim's reply last set the bonus timer: a configuration asked for before
    /// that may have been read before the claim was carried out, and would bring the claimed bonus back.
    int bonusTimerSetAt = 0;
    std::optional<Refresh> ahead;
};

}  // namespace zelto
