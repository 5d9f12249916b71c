/*
 * Keeps the backend's documents up to date and tells listeners when they are written. A refresh
 * sends its requests together, splits the configuration reply into one document per member and
 * passes these on to `Write`, which stores the text and raises the matching event. Replies may
 * arrive out of order, so the player state and the bonus timer are each guarded by the number of
 * the event that was answered. Local changes edit a clone of the stored document and store it
 * again, without touching the player state's order or revision.
 */
#include "server/backend/GamesparksConfigUpdater.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/backend/ConfigVersions.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"

namespace zelto {
namespace {

using Kind = GamesparksConfigUpdater::Kind;

struct Source {
    const char* member;
    Kind kind;
};

/// The members of the configuration reply, in the order in which they are stored and announced.
constexpr std::array kSources{
    Source{"bonusTimerConfigInfos", Kind::BonusTimer},
    Source{"userInfos", Kind::PlayerState},
    Source{"itemUIConfig", Kind::ItemUI},
    Source{"missionConfig", Kind::Missions},
    Source{"prizeSetConfig", Kind::PrizeSets},
    Source{"perkConfig", Kind::Perks},
    Source{"prizesConfig", Kind::Prizes},
    Source{"shopItems", Kind::Shop},
    Source{"missionStageConfig", Kind::Stages},
    Source{"betScalingConfig", Kind::BetScaling},
    Source{"questsConfig", Kind::Quests},
};

/// The reply's data; an empty object when it failed.
Json DataOf(const GSDataResponse& response) {
    return response.success ? Json::Parse(response.json) : Json();
}

/// The member `key`, made an object first if it is none.
Json ObjectAt(Json parent, std::string_view key) {
    // `parent` is passed by value but still refers to the caller's tree, so what is set here shows
    // up when the caller dumps the whole document. The helpers below rely on the same.
    if (!parent[key].IsObject()) parent.Set(key, Json::Object());
    return parent[key];
}

void Append(Json parent, std::string_view key, Json item) {
    if (!parent[key].IsArray()) parent.Set(key, Json::Array());
    parent[key].Add(std::move(item));
}

void AddTo(Json parent, std::string_view key, int amount) {
    // Added as doubles, so the sum cannot overflow an int before `ToInt` converts it.
    parent.Set(key, ToInt(parent[key].AsDouble() + amount));
}

Task<GSDataResponse> AskConfiguration() {
    const ConfigVersions& versions = Service<ConfigVersions>();
    return GamesparksManager::I().GetConfigsAndInfosM4(versions.BonusCollector(), versions.Missions(),
                                                       versions.CurrencyExchange(), 0);
}

}  // namespace

GamesparksConfigUpdater::Refresh GamesparksConfigUpdater::SendRefresh() {
    GamesparksManager& backend = GamesparksManager::I();
    Refresh refresh{.sentAt = Service<Clock>().Seconds()};
    // A history stored in `UserData` is used instead of asking the backend again, so most of the
    // time there is nothing to send once one has been kept.
    if (UserData::I().MessageHistoryJson().empty()) refresh.history.emplace(backend.GetMessagesHistory());
    refresh.tournamentsAndBanners.emplace(backend.GetTournamentsAndBanners());
    refresh.configuration.emplace(AskConfiguration());
    return refresh;
}

void GamesparksConfigUpdater::SendRefreshAhead() {
    ahead = SendRefresh();
}

std::optional<std::pair<Task<GSDataResponse>, Task<GSDataResponse>>> GamesparksConfigUpdater::RepliesAhead() const {
    if (!ahead) return std::nullopt;
    // Gives out copies of the tasks and leaves `ahead` in place, so the next `ForceUpdateConfig`
    // can still take the same replies.
    return std::pair(*ahead->configuration, *ahead->tournamentsAndBanners);
}

GamesparksConfigUpdater::Refresh GamesparksConfigUpdater::TakeRefresh() {
    // Emptied whether fresh or not, so a refresh sent ahead serves one update at most. One sent at
    // second 100 is still taken at 105; at 106 it is dropped and new requests go out.
    std::optional<Refresh> taken = std::exchange(ahead, std::nullopt);
    const bool isFresh = taken && Service<Clock>().Seconds() - taken->sentAt <= kAheadSeconds;
    return isFresh ? std::move(*taken) : SendRefresh();
}

Task<> GamesparksConfigUpdater::ForceUpdateConfig(std::function<void()> onUpdate) {
    // The three requests go out side by side, and their replies are taken in this order.
    Refresh refresh = TakeRefresh();
    const GSDataResponse reply = co_await *refresh.configuration;
    const Json configuration = DataOf(reply);
    // A failed reply reads as an empty object. Passed on, it would empty the documents, because
    // `TakeConfiguration` stores `{}` for a member that is absent.
    if (!configuration.IsEmpty()) TakeConfiguration(configuration, reply.order);
    co_await RefreshMessageHistory(std::move(refresh.history));

    const Json tournaments = DataOf(co_await *refresh.tournamentsAndBanners);
    if (!tournaments.IsEmpty()) SetTournamentsAndBannersJson(tournaments.Dump());

    if (onUpdate) onUpdate();
}

Task<bool> GamesparksConfigUpdater::RefreshPlayerState() {
    const GSDataResponse reply = co_await AskConfiguration();
    const Json configuration = DataOf(reply);
    if (configuration.IsEmpty()) co_return false;
    TakeConfiguration(configuration, reply.order);
    co_return true;
}

void GamesparksConfigUpdater::TakeConfiguration(const Json& reply, int order) {
    bool isStateTaken = false;
    for (const auto& [member, kind] : kSources) {
        // An absent member empties its document, while one that is present but no object, such as
        // null, leaves the document as it is.
        const Json document = reply.Has(member) ? reply[member] : Json::Object();
        if (!document.IsObject()) continue;
        // If the timer was set locally after 7 events had been sent, the configuration that
        // answers event 7 or an earlier one leaves it alone, and that of event 8 may replace it.
        if (kind == Kind::BonusTimer && order <= bonusTimerSetAt) continue;
        if (kind == Kind::PlayerState) {
            // Wrapped under its member name again, since `UserInfos` looks for "userInfos" inside
            // the document.
            isStateTaken = TakePlayerState(Json::Object({{member, document}}).Dump(), order);
            continue;
        }
        Write(kind, document.Dump());
    }
    // A player state that was refused as too old must not report its amounts as the wallets'
    // current ones either.
    if (!isStateTaken) return;
    for (const auto& [code, value] : reply["userInfos"]["currencyInfos"].Members()) {
        const auto amount = Strings::ParseInt(value.AsString());
        if (!amount) continue;
        const std::string wallet = GamesparksCurrencyHelper::GetCurrencyNameFromCode(code) + "_wallet_amount";
        Service<ServerReports>().walletAmountChanged.Raise(wallet, *amount);
    }
}

Task<> GamesparksConfigUpdater::RefreshMessageHistory(std::optional<Task<GSDataResponse>> asked) {
    // Checked again here because time has passed since the requests went out: a history stored
    // meanwhile is used and the reply left aside. If there is none and nothing was `asked`, the
    // request is sent now.
    if (UserData::I().MessageHistoryJson().empty()) {
        const Json history = DataOf(co_await (asked ? *asked : GamesparksManager::I().GetMessagesHistory()));
        // Nothing is stored for a failed or malformed reply, so the history stays empty and the
        // next refresh asks for it again.
        if (!history["messages"].IsArray()) co_return;
        UserData::I().SetMessageHistoryJson(history.Dump());
    }
    SetMessageHistoryJson(UserData::I().MessageHistoryJson());
}

void GamesparksConfigUpdater::Write(Kind kind, std::string json) {
    const std::string stored = kind == Kind::PlayerState ? Strings::Replace(json, "UserInfos", "userInfos") : json;
    // Stored before any event is raised, so a listener that reads the document already finds the
    // new state. The bonus timer and the stages are announced just when their text differs from
    // the one before.
    const bool hasChanged = At(kind).Store(stored);
    if (kind == Kind::PlayerState) onUserDataUpdate.Raise(json);
    if (kind == Kind::Missions) onMissionDataUpdate.Raise(json);
    if (kind == Kind::BonusTimer && hasChanged) onBonusTimerUpdate.Raise(json);
    if (kind == Kind::Stages && hasChanged) onArcadeConfigUpdate.Raise(json);
}

void GamesparksConfigUpdater::SetUserDataJson(std::string json) {
    // Counted before the write, so listeners to `onUserDataUpdate` see the new revision. Local
    // changes call `Write` directly and are not counted.
    ++playerStateRevision;
    Write(Kind::PlayerState, std::move(json));
}

bool GamesparksConfigUpdater::TakePlayerState(std::string json, int order) {
    // With the state of event 9 held, that of event 7 is refused and logged, a second one of event
    // 9 is refused silently, and that of event 10 is stored. As the count starts at 0, a reply
    // with order 0 is refused too.
    if (order <= playerStateOrder) {
        if (order < playerStateOrder)
            Log::Info("[GamesparksConfigUpdater]: the player state of event {} came after that of event {}: not taken",
                      order, playerStateOrder);
        return false;
    }
    playerStateOrder = order;
    SetUserDataJson(std::move(json));
    return true;
}

void GamesparksConfigUpdater::SetMissionConfigJson(std::string json) {
    Write(Kind::Missions, std::move(json));
}

void GamesparksConfigUpdater::SetMessageHistoryJson(std::string json) {
    Write(Kind::MessageHistory, std::move(json));
}

void GamesparksConfigUpdater::SetTournamentsAndBannersJson(std::string json) {
    Write(Kind::TournamentsAndBanners, std::move(json));
}

void GamesparksConfigUpdater::EditUserInfos(const std::function<void(Json userInfos)>& edit) {
    if (UserDataJson().empty()) return;
    // The parsed tree is shared by its readers and has to match the stored text, so the edit is
    // made on a clone and comes back as new text through `Write`.
    const Json state = Document(Kind::PlayerState).Clone();
    edit(ObjectAt(state, "userInfos"));
    Write(Kind::PlayerState, state.Dump());
}

void GamesparksConfigUpdater::ManualChangeUserCurrency(const std::string& currency, int value) {
    EditUserInfos([&](Json userInfos) {
        if (userInfos["currencyInfos"].Has(currency)) userInfos["currencyInfos"].Set(currency, value);
    });
}

void GamesparksConfigUpdater::ManualChangeUserLevel(int value, int progress) {
    EditUserInfos([&](Json userInfos) {
        ObjectAt(userInfos, "xpInfos").Set("level", value).Set("nbrOfXpsInThatLevel", progress);
    });
}

void GamesparksConfigUpdater::AddUserLevelProgress(int progress) {
    EditUserInfos([&](Json userInfos) { AddTo(ObjectAt(userInfos, "xpInfos"), "nbrOfXpsInThatLevel", progress); });
}

void GamesparksConfigUpdater::AddPrizeToInvetory(const Json& item) {
    EditUserInfos([&](Json userInfos) {
        const Json inventory = ObjectAt(userInfos, "userInventoryInfos");
        for (const Json& held : inventory["prizes"].Items()) {
            // `held` refers into the cloned state, so raising its amount is enough: an amount of 2
            // becomes 3, and the return skips the append below.
            if (held["item"].AsString() == item["item"].AsString()) return AddTo(held, "amount", 1);
        }
        Append(inventory, "prizes", item);
    });
}

void GamesparksConfigUpdater::UpdateBonusTimerElapsed(float value) {
    // Marks which configurations are too old to set the timer: `TakeConfiguration` skips those
    // whose order is not above this count.
    if (const auto* backend = GamesparksManager::IfInited()) bonusTimerSetAt = backend->EventsSent();
    const std::string json = Document(Kind::BonusTimer).Clone().Set("bonusTimerElapsed", value).Dump();
    // Stored without `Write`, so the event is raised even if the value is the same. Storing also
    // renews the document's time, from which the elapsed minutes count on.
    At(Kind::BonusTimer).Store(json);
    onBonusTimerUpdate.Raise(json);
}

void GamesparksConfigUpdater::AddMessageToHistory(const std::string& messageString) {
    // Before this run's first refresh the document may be empty while `UserData` still has the
    // history kept earlier.
    const std::string known = MessageHistoryJson().empty() ? UserData::I().MessageHistoryJson() : MessageHistoryJson();
    if (known.empty()) return;
    const Json history = Json::Parse(known);
    Append(history, "messages", Json::Parse(messageString));
    SetMessageHistoryJson(history.Dump());
    // Kept in both places: a refresh loads the history from `UserData` and would otherwise drop
    // the message just added.
    UserData::I().SetMessageHistoryJson(MessageHistoryJson());
}

}  // namespace zelto
