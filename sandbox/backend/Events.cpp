/*
 * Carries out cloud events by key and reads their attributes. RunEvent looks the key up in
 * kEvents, sets the request id among the attributes, calls the event's function and saves the
 * player if the table says that it changes them. The attribute readers refuse a value of the wrong
 * type by throwing, which also skips the save.
 */
#include "sandbox/backend/Events.h"

#include <climits>

#include "sandbox/backend/Board.h"
#include "sandbox/backend/Messages.h"
#include "sandbox/backend/Tournaments.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

/// Each configuration document wraps one array of data/arcade.json.
constexpr std::pair<const char*, const char*> kDocuments[] = {
    {"itemUIConfig", "itemUIs"},      {"missionConfig", "missions"}, {"prizeSetConfig", "prizeSets"},
    {"perkConfig", "perks"},          {"prizesConfig", "prizes"},    {"shopItems", "shopItems"},
    {"betScalingConfig", "betTiers"}, {"questsConfig", "quests"},    {"missionStageConfig", "missionStages"},
};

Json GetConfigsAndInfos(Player& player, const Json&) {
    Json reply = {{"userInfos", player.UserInfos()}, {"bonusTimerConfigInfos", TimeBonusDocument(player)}};
    for (const auto& [document, array] : kDocuments) reply[document][array] = player.world.Arcade().at(array);
    return reply;
}

Json UpdateProfile(Player& player, const Json& attributes) {
    const Json profile = {{"userName", CheckedDisplayName(TextAttribute(attributes, "DISPLAY_NAME"))},
                          {"avatarUrl", TextAttribute(attributes, "AVATAR_URL")}};
    // RunEvent saves the record, but board rows hold their own copies of name and picture, so they
    // are updated as well.
    player.record.update(profile);
    Board::ShowAs(player, profile);
    return Json::object();
}

Json GetMessages(Player& player, const Json&) {
    return {{"messages", MessageHistory(player.world, player.Id())}};
}

Json SendTestMessage(Player& player, const Json& attributes) {
    PushMessage(player.world, player.Id(), kHouseSender, TextAttribute(attributes, "MSG_TEXT"));
    return Json::object();
}

// Tells RunEvent whether to save the player. An event that Reads may still write elsewhere, as
// MSG_TEST does when it pushes a message.
enum class Effect { Reads, Changes };

struct CloudEvent {
    const char* key;
    Json (*run)(Player&, const Json&);
    Effect effect;
};

// An event that alters the player's record must be marked Changes, or RunEvent drops the
// alteration.
constexpr CloudEvent kEvents[] = {
    {"GET_CONFIGS_AND_INFOS_4", GetConfigsAndInfos, Effect::Reads},
    {"GET_MESSAGES_HISTORY", GetMessages, Effect::Reads},
    {"GET_TOURNAMENTS_AND_BANNERS", GetTournamentsAndBanners, Effect::Reads},
    {"UPDATE_PLAYER_PROFILE_INFOS", UpdateProfile, Effect::Changes},
    {"PLAY_ARCADE_GAME_4", PlayArcadeGame, Effect::Changes},
    {"SEND_SCORE_4", SendScore, Effect::Changes},
    {"GET_LEADERBOARD_4", GetStageLeaderboard, Effect::Reads},
    {"GET_TOURNAMENT_LEADERBOARD", GetTournamentLeaderboard, Effect::Reads},
    {"CLAIM_TIME_BONUS_5", ClaimTimeBonus, Effect::Changes},
    {"PURCHASE_INTERNAL_4", Purchase, Effect::Changes},
    {"PLAY_TOURNAMENT", PlayTournament, Effect::Changes},
    {"SEND_TOURNAMENT_SCORE", SendTournamentScore, Effect::Changes},
    {"SEND_PRACTICE_SCORE", SendPracticeScore, Effect::Reads},
    {"MSG_TEST", SendTestMessage, Effect::Reads},
};

}  // namespace

// False for an unknown key as well.
bool LeavesThePlayer(const std::string& key) {
    const auto event = std::ranges::find(kEvents, key, &CloudEvent::key);
    return event != std::end(kEvents) && event->effect == Effect::Reads;
}

Json RunEvent(Player& player, const std::string& key, const Json& attributes, const std::string& requestId) {
    const auto event = std::ranges::find(kEvents, key, &CloudEvent::key);
    Require(event != std::end(kEvents), "unknown event");
    Json given = attributes.is_object() ? attributes : Json::object();
    // A client may have sent an attribute of this name itself; only the id passed as requestId may
    // reach the event.
    given.erase(kRequestIdAttribute);
    if (!requestId.empty()) given[kRequestIdAttribute] = requestId;
    if (event->effect == Effect::Reads) return event->run(player, given);
    const Json reply = event->run(player, given);
    player.Save();
    return reply;
}

int IntegerAttribute(const Json& attributes, const std::string& name) {
    const auto value = attributes.find(name);
    // NAN fails every comparison below, so a missing value and one that is no number are refused
    // by the same test. 3.0 passes as 3 and 3.5 does not; the range is tested before the cast,
    // which would be undefined outside it.
    const double number = value != attributes.end() && value->is_number() ? value->get<double>() : NAN;
    Require(number >= INT_MIN && number <= INT_MAX && number == std::trunc(number), name + " must be a whole number");
    return static_cast<int>(number);
}

// An empty text passes; only a missing value or another type is refused.
std::string TextAttribute(const Json& attributes, const std::string& name) {
    const auto value = attributes.find(name);
    Require(value != attributes.end() && value->is_string(), name + " must be a text");
    return *value;
}

// Optional means that it may be absent: a number or null under this name is still refused.
std::string OptionalTextAttribute(const Json& attributes, const std::string& name) {
    return attributes.contains(name) ? TextAttribute(attributes, name) : "";
}

}  // namespace sandbox
