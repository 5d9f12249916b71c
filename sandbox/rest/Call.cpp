/*
 * Takes a request through the route tables and turns the outcome into a reply. Dispatch opens the
 * store's transaction, FollowRoute finds the first route whose method and path fit, and that
 * route's function reads what it needs through Call. A failed check throws a Refusal, which leaves
 * the transaction, and so takes back its writes, before it becomes an error reply.
 */
#include "sandbox/rest/Call.h"

#include "sandbox/backend/Events.h"
#include "sandbox/core/Crypto.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

constexpr int kDeepestJson = 16;

/// The piece of `path` that the pattern's "*" stands for (empty without one), or none when the two do not match.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path ? std::optional<std::string>("") : std::nullopt;
    // The length test makes the star stand for at least one character and keeps the parts before
    // and after it from overlapping in the path.
    if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) ||
        !path.ends_with(pattern.substr(star + 1))) {
        return std::nullopt;
    }
    const std::string id(path.substr(star, path.size() - pattern.size() + 1));
    return id.find('/') == std::string::npos ? std::optional(id) : std::nullopt;
}

Reply FollowRoute(World& world, const Request& request) {
    for (const Routes routes : {CatalogueRoutes(), ScoreRoutes(), SignInRoutes(), UserRoutes(), StorageRoutes(),
                                WebRoutes(), BackendRoutes()}) {
        for (const Route& route : routes) {
            if (request.method != route.method) continue;
            if (const auto id = Match(route.path, request.path)) return route.answer({world, request, *id});
        }
    }
    throw Refusal("not found", kNotFound);
}

}  // namespace

Reply ErrorReply(const std::string& text, Status status) {
    // The text may quote bytes of the request that are not UTF-8. A strict dump would throw on
    // them, and out of Dispatch's handlers at that.
    return {status, Json{{"error", text}}.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json Call::Body() const {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= kDeepestJson, "the body is nested too deeply");
        return true;
    };
    // Malformed text does not throw here: it gives a discarded value, which is no object and so
    // fails the next check.
    Json body = Json::parse(request.body, limitDepth, false);
    Require(body.is_object(), "the body is not a JSON object");
    return body;
}

Json Call::User() const {
    const auto user = UserOfToken(world, Field("_access_token"));
    Require(user.has_value(), "unknown access token", kUnauthorized);
    return *user;
}

Json Call::Owner(const std::string& href) const {
    Json user = User();
    // User() has already refused an unknown token as unauthorized, so this refusal means a known
    // user who is the wrong one.
    Require(user.at("url") == href, "the token is another user's", kForbidden);
    return user;
}

bool Call::HasServiceToken() const {
    return SameSecret(Field("_access_token"), world.Settings().at("serviceToken").get<std::string>());
}

Query Call::ReadQuery(const std::string& userKey) const {
    Query query = Query::FromFields(request.fields);
    if (Has("_users_followed_by")) {
        const auto follows = Query().Where("user.href", Field("_users_followed_by"));
        query.WhereIn(userKey, world.store.FindMembers("follows", follows, "follows_user.href"));
    }
    return query;
}

Reply Call::List(const std::string& collection, const Query& query) const {
    // The store's text goes in unparsed, so it must already be a JSON array.
    return {.body = R"({"objects":)" + world.store.FindText(collection, query) + "}"};
}

Reply JsonReply(const Json& body, Status status) {
    return {status, body.dump()};
}

Reply Dispatch(World& world, const Request& request) {
    try {
        Reply reply;
        world.store.Transaction([&] { reply = FollowRoute(world, request); });
        return reply;
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.what(), refusal.status);
    } catch (const DatabaseError&) {
        throw;  // The sandbox's failure, not the request's: its answer says so, and it is logged.
    } catch (const Json::exception& error) {  // A member is missing or of the wrong type, or a text is not UTF-8.
        return ErrorReply(std::string("malformed request: ") + error.what(), kBadRequest);
    } catch (const std::exception& error) {
        return ErrorReply(error.what(), kServerError);
    }
}

bool MayOnlyRead(const Request& request) {
    if (request.method == "GET") return true;
    // These two paths count as reads whatever their method, the second only for the event keys
    // that LeavesThePlayer accepts.
    return request.path == "/backend/messages" ||
           (request.path == "/backend/event" && LeavesThePlayer(request.eventKey));
}

}  // namespace sandbox
