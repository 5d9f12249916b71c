/*
 * Answers requests about users, their follows, referral codes and bonuses. A change starts from a
 * copy of the stored JSON record, checks it and writes it back, and replies through ShowUser,
 * which hides private members from other readers. Scores and follows hold their own references to
 * users, so a new handle has to be written there too. Ranks take another path: they are worked out
 * from stored scores and accepted only with the service token.
 */
#include <set>

#include "sandbox/core/Text.h"
#include "sandbox/rest/Call.h"
#include "sandbox/world/Allowance.h"
#include "sandbox/world/Repeats.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

// ShowUser drops these for everyone but the user, and ListUsers refuses to filter or sort by them,
// except for one filter by phone_number.
constexpr const char* kPrivateMembers[] = {"phone_number", "payment_email", "stripe_user_id"};
constexpr const char* kFreeTextMembers[] = {"user_data", "image_url", "original_image_url", "stripe_user_id"};
constexpr size_t kLongestEmail = 254;
constexpr int kScoresCounted = 1000;  // The newest, as the client counts them.

/// The rank that a number of different competitions earns, from the fewest.
constexpr std::pair<int, const char*> kRanks[] = {{0, "bronze"},   {10, "silver"},        {30, "gold"}, {60, "diamond"},
                                                  {100, "master"}, {250, "grand_master"}, {500, "goat"}};

Json FindUser(const Call& call, const std::string& href) {
    const auto user = Resolve(call.world, "users", href);
    Require(user.has_value(), "no such user", kNotFound);
    return *user;
}

Reply ShowUser(const Call& call) {
    Json user = FindUser(call, "/users/" + call.id);
    // Only what the record lacks is filled in. This comes before the private members are erased,
    // or other readers would get them back as empty strings.
    for (const char* text :
         {"description", "banner_url", "user_data", "rank", "phone_number", "payment_email", "stripe_user_id"})
        user.emplace(text, "");
    for (const char* count : {"likes_received", "plays_received", "remixes_received"}) user.emplace(count, 0);
    const auto reader = UserOfToken(call.world, call.Field("_access_token"));
    if (!reader || reader->at("_id") != call.id) {
        for (const char* key : kPrivateMembers) user.erase(key);
    }
    return JsonReply(user);
}

/// The sign-in's question whether a number has an account: answered with one empty object for each owner, and only a
/// few times a minute for each client.
Reply ListOwnersOfPhone(const Call& call, const Query& query) {
    Require(query.filters.size() == 1 && query.filters.front().test == Query::Test::OneOf &&
                query.filters.front().values.size() == 1 && query.orders.empty(),
            "one phone number is asked about alone", kForbidden);
    Allowance lookups(call.world, "phone-lookups", call.request.client, call.world.limits.lookupsPerMinute,
                      std::chrono::minutes(1));
    // A use is counted before the store is asked, so a lookup that finds nobody counts as well;
    // one refused here does not.
    Require(!lookups.IsUsedUp(), "too many lookups", kTooManyRequests);
    lookups.Use();
    Json owners = Json::array();
    // Only the number of matches is told: two owners give [{}, {}], none gives [].
    for (size_t owner = call.world.store.FindMembers("users", query, "_id").size(); owner > 0; --owner)
        owners.push_back(Json::object());
    return JsonReply({{"objects", owners}});
}

Reply ListUsers(const Call& call) {
    Query query = call.ReadQuery("url");
    // A private member could be guessed from the results; only the sign-in's question about one number is allowed.
    for (const std::string key : kPrivateMembers) {
        // Every use counts, as a filter or as an order. The sum must be 0, or exactly 1 for
        // phone_number when the request has that field, so a filter together with a sort on it is
        // refused.
        const auto uses = std::ranges::count(query.filters, key, &Query::Filter::key) +
                          std::ranges::count(query.orders, key, &Query::Order::key);
        Require(uses == (key == "phone_number" && call.Has(key) ? 1 : 0), key + " is private", kForbidden);
        query.excluded.push_back(key);
    }
    if (call.Has("phone_number")) return ListOwnersOfPhone(call, query);
    return call.List("users", query);
}

bool IsEmail(const std::string& text) {
    const size_t at = text.find('@');
    const size_t dot = text.rfind('.');
    return text.size() <= kLongestEmail && at > 0 && at == text.rfind('@') && dot != std::string::npos &&
           at < dot - 1 && dot > 0 && dot + 1 < text.size() &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

// Expects lower case, which ChangeUser sees to, so that the search finds a holder whatever case
// was typed. Sending one's own address again passes.
void SetEmail(World& world, Json& user, const std::string& email) {
    Require(IsEmail(email), "malformed e-mail address", kConflict);
    const auto holder = world.store.FindOne("users", Query().Where("payment_email", email));
    Require(!holder || holder->at("_id") == user.at("_id"), "the e-mail address belongs to another account", kConflict);
    user["payment_email"] = email;
}

// The user in hand gets the new handle first, because renameIn builds the new reference from it. A
// follow refers to two users, the follower and the followed, and so needs two passes.
void SetHandle(World& world, Json& user, const std::string& handle) {
    CheckHandle(world, handle, user.at("_id"));
    user["handle"] = handle;
    const auto renameIn = [&](const char* collection, const std::string& member) {
        world.store.MergeAll(collection, Query().Where(member + ".href", user.at("url")),
                             {{member, UserReference(user)}});
    };
    renameIn("scores", "user");
    renameIn("follows", "user");
    renameIn("follows", "follows_user");
}

// An empty href takes the frame off. A refused one leaves the stored frame alone, since the member
// is erased only from the caller's copy.
void SetFrame(World& world, Json& user, const std::string& href) {
    user.erase("active_frame");
    if (href.empty()) return;
    const auto frame = Resolve(world, "assets", href);
    Require(frame && frame->at("asset_type") == "frame", "no such frame");
    user["active_frame"] = {{"href", href}};
}

/// The rank of the different competitions among the user's newest scores.
std::string EarnedRank(World& world, const Json& user) {
    // The limit is on scores, not games, so many runs of one game can push older games out of the
    // count.
    const auto games = world.store.FindMembers(
        "scores", Query().Where("user.href", user.at("url")).SortBy("-created_at").Limit(kScoresCounted), "wexor.href");
    const auto count = static_cast<int>(std::set(games.begin(), games.end()).size());
    std::string earned;
    // The thresholds rise, so the last one reached wins: 12 competitions pass 0 and 10 and give
    // silver, and exactly 30 give gold. The entry for 0 means that there is always a rank.
    for (const auto& [least, rank] : kRanks) {
        if (count >= least) earned = rank;
    }
    return earned;
}

Reply SetRank(const Call& call) {
    Require(call.Has("rank") && call.request.fields.size() == 2, "the service token sets only the rank", kForbidden);
    // The rank is worked out again here, so one that was counted differently is refused rather
    // than stored.
    Require(call.Field("rank") == EarnedRank(call.world, FindUser(call, "/users/" + call.id)),
            "the rank is not the one that the user's games earn", kForbidden);
    call.world.store.Merge("users", call.id, {{"rank", call.Field("rank")}});
    return ShowUser(call);
}

// The setters and the loop change one copy of the user, which the Put at the end stores; a refusal
// before it leaves the user record as it was.
Reply ChangeUser(const Call& call) {
    if (call.HasServiceToken()) return SetRank(call);
    Json user = call.Owner("/users/" + call.id);
    Require(!call.Has("rank"), "the rank is not the user's to set", kForbidden);
    if (call.Has("handle")) SetHandle(call.world, user, call.Field("handle"));
    if (call.Has("payment_email")) SetEmail(call.world, user, ToLower(call.Field("payment_email")));
    if (call.Has("active_frame")) SetFrame(call.world, user, call.Field("active_frame"));
    for (const char* key : kFreeTextMembers) {
        if (call.Has(key)) user[key] = call.Field(key);
    }
    call.world.store.Put("users", user);
    return ShowUser(call);
}

// The mark is set on the user who enters the code, so an account can do this once, while one
// referrer can be named by many. Both checks come before the first write.
Reply CarryOutReferralCode(const Call& call) {
    const Json user = call.User();
    Require(!user.value("referral_used", false), "referral was already used");
    const auto referrer =
        call.world.store.FindOne("users", Query().Where("handle", ToLower(call.Field("referral_code"))));
    Require(referrer && referrer->at("_id") != user.at("_id"), "incorrect referral code");
    call.world.store.Merge("users", user.at("_id"), {{"referral_used", true}});
    ChangeLives(call.world, user.at("_id"), 1);
    GrantBonusLife(call.world, referrer->at("_id"), "last_referred");
    return JsonReply({{"status", "ok"}});
}

/// With a "request_id", a code is used once per user and id, and a repeat gets the first reply, a refusal too.
Reply UseReferralCode(const Call& call) {
    const std::string requestId = call.Field("request_id");
    if (requestId.empty()) return CarryOutReferralCode(call);
    const auto remembered = [](const Reply& reply) { return Json{{"status", reply.status}, {"body", reply.body}}; };
    // The user's id is part of the scope, so two users may choose the same request_id without
    // sharing a reply. The code is what AnswerOnce compares, so the same id with another code
    // throws ReusedId.
    const auto [reply, repeatOf] = AnswerOnce(
        call.world, "POST /api/meta/referral_code\n" + call.User().at("_id").get<std::string>(), requestId,
        {{"referral_code", call.Field("referral_code")}}, [&] { return remembered(CarryOutReferralCode(call)); },
        [&](const Refusal& refusal) { return remembered(ErrorReply(refusal.what(), refusal.status)); });
    return {.status = reply.at("status").get<int>(), .body = reply.at("body").get<std::string>(), .repeatOf = repeatOf};
}

Reply Follow(const Call& call) {
    Store& store = call.world.store;
    const Json user = call.Owner(call.Field("user"));
    const Json followed = FindUser(call, call.Field("follows_user"));
    Require(followed.at("_id") != user.at("_id"), "nobody can follow themselves");
    const auto existing = store.FindOne(
        "follows", Query().Where("user.href", user.at("url")).Where("follows_user.href", followed.at("url")));
    // Following twice gives back the first record and adds none; only a new one is answered with
    // kCreated.
    if (existing) return JsonReply(*existing);

    const std::string id = store.NewId("f");
    const Json follow = {{"_id", id},
                         {"url", "/follows/" + id},
                         {"created_at", call.world.NowText()},
                         {"user", UserReference(user)},
                         {"follows_user", UserReference(followed)}};
    store.Put("follows", follow);
    return JsonReply(follow, kCreated);
}

Reply Unfollow(const Call& call) {
    const auto follow = call.world.store.Get("follows", call.id);
    Require(follow.has_value(), "no such record", kNotFound);
    // Called for its check alone, on the follower's href and not on that of the followed user.
    call.Owner(follow->at("user").at("href"));
    call.world.store.Remove("follows", Query().Where("_id", call.id));
    return JsonReply(Json::object());
}

constexpr Route kRoutes[] = {
    {"GET", "/api/users", ListUsers},
    {"GET", "/api/users/*", ShowUser},
    {"POST", "/api/users/*", ChangeUser},
    {"POST", "/api/meta/referral_code", UseReferralCode},
    {"GET", "/api/follows", [](const Call& call) { return call.List("follows", call.ReadQuery()); }},
    {"POST", "/api/follows", Follow},
    {"DELETE", "/api/follows/*", Unfollow},
    // Newest first: the client reads only the first.
    {"GET", "/api/bonuses",
     [](const Call& call) { return call.List("bonuses", call.ReadQuery().SortBy("-created_at")); }},
};

}  // namespace

Routes UserRoutes() {
    return kRoutes;
}

}  // namespace sandbox
