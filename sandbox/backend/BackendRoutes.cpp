#include "sandbox/backend/Events.h"
#include "sandbox/backend/Messages.h"
#include "sandbox/core/Crypto.h"
#include "sandbox/rest/Call.h"
#include "sandbox/world/Repeats.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

constexpr size_t kShortestSession = 16;
constexpr size_t kLongestSession = 128;

/// One exchange of docs/backend-transport.md.
struct Exchange {
    World& world;
    Json body;
    Json session;  ///< "checked" is the user whose token passed; "player" is the one signed in.
    /// Set when the reply is the first answer to an event, given again for a repeat of its id: when that was.
    std::string repeatOf = {};
};

Json Errors(const std::string& details) {
    return {{"DETAILS", details}};
}

Json LoadSession(World& world, const std::string& secret) {
    Require(secret.size() >= kShortestSession && secret.size() <= kLongestSession, "malformed session");
    const std::string id = Sha256(secret);
    return world.store.Get("sessions", id).value_or(Json{{"_id", id}, {"created_at", world.NowText()}});
}

/// The one who plays on a session that is not signed in.
std::string GuestId(const Json& session) {
    return "guest-" + session.at("_id").get<std::string>();
}

std::string PlayerId(const Json& session) {
    return session.value("player", GuestId(session));
}

Json Authenticate(Exchange& exchange) {
    auto& [world, body, session, repeatOf] = exchange;
    const std::string userId = body.at("userName");
    const auto user = UserOfToken(world, body.at("scriptData").at("TOKEN"));
    const bool passed = user && user->at("_id") == userId;
    Json reply = {{"scriptData", {{"API_AUTHENTICATION_RESPONSE", {{"status", passed ? "ok" : "refused"}}}}}};

    session.erase("checked");
    session.erase("player");
    if (!passed) {
        reply["errors"] = Errors("UNAUTHORISED");
    } else if (world.store.Get("players", userId)) {
        session["player"] = userId;
    } else {
        session["checked"] = userId;
        reply["errors"] = Errors("UNRECOGNISED");
    }
    world.store.Put("sessions", session);
    return reply;
}

Json Register(Exchange& exchange) {
    auto& [world, body, session, repeatOf] = exchange;
    const std::string userId = body.at("userName");
    Require(session.contains("checked") && session.at("checked") == userId, "UNAUTHORISED");
    session.erase("checked");
    session["player"] = userId;
    world.store.Put("sessions", session);

    Json credits = Json::array();
    if (Player::Load(world, userId))
        return {{"scriptData", {{"initialCredits", credits}}}};  // Another session was quicker.

    // A guest who signs up keeps the game played so far, but for the extra lives, which are the account's.
    std::optional<Player> player = Player::Load(world, GuestId(session));
    if (player) {
        world.store.Remove("players", Query().Where("_id", player->Id()));
        player->record["_id"] = userId;
        player->record["guest"] = false;
    } else {
        player.emplace(Player::Create(world, userId, false));
        for (const auto& [currency, amount] : world.Arcade().at("startingBalances").items()) {
            if (amount > 0) credits.push_back({{"currency", currency}, {"amount", amount}});
        }
    }
    player->record["userName"] = CheckedDisplayName(body.at("displayName"));
    player->record["avatarUrl"] = body.at("scriptData").value("AVATAR_URL", "");
    player->Save();
    return {{"scriptData", {{"initialCredits", credits}}}};
}

Json RunEventOf(World& world, const std::string& playerId, const Json& body) {
    auto player = Player::Load(world, playerId);
    if (!player) player.emplace(Player::Create(world, playerId, true));
    const std::string requestId = body.value("requestId", Json()).is_string() ? body.at("requestId") : "";
    return {
        {"scriptData", RunEvent(*player, body.at("eventKey"), body.value("attributes", Json::object()), requestId)}};
}

/// The first reply to an event, for a repeat: with the player's state as it is now, since an older one would put back
/// balances that have changed meanwhile.
Json AsOfNow(World& world, const std::string& playerId, Json reply) {
    const auto data = reply.find("scriptData");
    auto player = Player::Load(world, playerId);
    if (data == reply.end() || !data->is_object() || !player) return reply;
    if (data->contains("userInfos")) (*data)["userInfos"] = ScoreState(*player, data->value("levelUpReward", Json()));
    if (data->contains("bonusTimerElapsed"))
        (*data)["bonusTimerElapsed"] = TimeBonusDocument(*player).at("bonusTimerElapsed");
    return reply;
}

/// An event with a request id is carried out once per player and id; a repeat gets the first reply, a refusal too.
Json HandleEvent(Exchange& exchange) {
    auto& [world, body, session, repeatOf] = exchange;
    const std::string playerId = PlayerId(session);
    const std::string requestId = body.contains("requestId") ? TextAttribute(body, "requestId") : "";
    if (requestId.empty()) return RunEventOf(world, playerId, body);

    const Json request = {{"eventKey", body.at("eventKey")}, {"attributes", body.value("attributes", Json::object())}};
    Answer answer = AnswerOnce(
        world, playerId, requestId, request, [&] { return RunEventOf(world, playerId, body); },
        [](const Refusal& refusal) {
            return Json{{"errors", Errors(refusal.what())}};
        },
        [&](Json first) { return AsOfNow(world, playerId, std::move(first)); });
    repeatOf = answer.repeatOf;
    return answer.reply;
}

Json Poll(Exchange& exchange) {
    return {{"scriptData", {{"messages", TakePushedMessages(exchange.world, PlayerId(exchange.session))}}}};
}

/// A refusal by `Handler` changes nothing and travels as the errors of a successful reply.
template <Json (*Handler)(Exchange&)>
Reply Answer(const Call& call) {
    const Json body = call.Body();
    Exchange exchange{call.world, body, LoadSession(call.world, body.at("session"))};
    Json reply;
    try {
        call.world.store.Transaction([&] { reply = Handler(exchange); });
    } catch (const ReusedId& refusal) {
        return JsonReply({{"errors", Errors(refusal.what())}}, refusal.status);
    } catch (const Refusal& refusal) {
        reply = {{"errors", Errors(refusal.what())}};
    }
    Reply answer = JsonReply(reply);
    answer.repeatOf = exchange.repeatOf;
    return answer;
}

constexpr Route kRoutes[] = {
    {"POST", "/backend/authenticate", Answer<Authenticate>},
    {"POST", "/backend/register", Answer<Register>},
    {"POST", "/backend/event", Answer<HandleEvent>},
    {"POST", "/backend/messages", Answer<Poll>},
};

}  // namespace

Routes BackendRoutes() {
    return kRoutes;
}

}  // namespace sandbox
