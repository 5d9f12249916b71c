/*
 * Keeps the users of the sandbox: their records, handles, login tokens and extra lives. A user
 * starts as a blank record, which gets its handle checked before it is stored. Lives change
 * through ChangeLives alone, which also keeps the "refills" collection in step: a user whose last
 * life goes gets a row there, and RefillLives turns rows that are due into bonus lives. Failed
 * checks leave through Require, before the function that makes them has written anything.
 */
#include "sandbox/world/Users.h"

#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

constexpr int kStartingLives = 5;
constexpr std::chrono::hours kRefillDelay{4};
constexpr size_t kShortestHandle = 3;
constexpr size_t kLongestHandle = 30;

// Each handle already taken adds a digit, which makes the next choice ten times wider, so the
// search does not get stuck as handles fill up.
std::string ProvisionalHandle(World& world) {
    for (int digits = 5;; ++digits) {
        const std::string handle = "player" + RandomText(kDigits, digits);
        if (!world.store.FindOne("users", Query().Where("handle", handle))) return handle;
    }
}

}  // namespace

Json UserReference(const Json& user) {
    return {{"href", user.at("url")}, {"text", user.at("handle")}};
}

Json GameReference(const Json& game) {
    return {{"href", game.at("url")}, {"text", game.at("name")}};
}

// The closing slash belongs to the prefix, so only whole collection names match: "/users/u1" with
// "users" looks up "u1". Nothing comes back for another collection or an unknown id.
std::optional<Json> Resolve(World& world, const std::string& collection, const std::string& href) {
    const std::string prefix = "/" + collection + "/";
    if (!href.starts_with(prefix)) return std::nullopt;
    return world.store.Get(collection, href.substr(prefix.size()));
}

Json BlankUser(const std::string& id, const std::string& handle, Time created) {
    return {{"_id", id},
            {"url", "/users/" + id},
            {"handle", handle},
            {"image_url", ""},
            {"created_at", FormatTime(created)},
            {"created_on", "competition_side"},
            {"extra_lives", kStartingLives},
            {"tournament_runs", 0},
            {"state", "active"},
            {"achievements", {{"thirty_day_earnings", 0}}}};
}

Json CreateUser(World& world, const std::string& phone, std::string handle) {
    const std::string id = world.store.NewId("u");
    if (handle.empty()) handle = ProvisionalHandle(world);
    // The id is fresh, so any holder of the handle counts as another user.
    CheckHandle(world, handle, id);
    Json user = BlankUser(id, handle, world.Now());
    user["phone_number"] = phone;
    world.store.Put("users", user);
    return user;
}

bool IsWellFormedHandle(const std::string& handle) {
    const bool fits = handle.size() >= kShortestHandle && handle.size() <= kLongestHandle;
    return fits && ConsistsOf(handle, std::string(kLowerCaseAndDigits) + "_.-");
}

void CheckHandle(World& world, const std::string& handle, const std::string& userId) {
    Require(IsWellFormedHandle(handle), "malformed handle");
    const auto holder = world.store.FindOne("users", Query().Where("handle", handle));
    // A user may keep the handle they already have.
    Require(!holder || holder->at("_id") == userId, "handle is already taken");
}

// Lower case serves for the check alone; the name comes back with its capitals. Unlike
// CheckHandle, this does not ask whether another user has it.
std::string CheckedDisplayName(const std::string& name) {
    Require(IsWellFormedHandle(ToLower(name)), "malformed display name");
    return name;
}

// Only the hash is stored, so the token itself can be had just from this return value. Earlier
// tokens of the user stay valid.
std::string IssueToken(World& world, const std::string& userId) {
    const std::string token = RandomText(kUpperCaseAndDigits, 52);
    world.store.Put("tokens", {{"_id", Sha256(token)}, {"user", userId}});
    return token;
}

std::optional<Json> UserOfToken(World& world, const std::string& token) {
    const auto record = world.store.Get("tokens", Sha256(token));
    return record ? world.store.Get("users", record->at("user")) : std::nullopt;
}

int Lives(World& world, const std::string& userId) {
    const auto user = world.store.Get("users", userId);
    Require(user.has_value(), "no such user", kNotFound);
    return user->at("extra_lives");
}

void ChangeLives(World& world, const std::string& userId, int change) {
    // Without this, a change of 0 for a user with no lives would write the refill again and start
    // the wait over.
    if (change == 0) return;
    const int lives = Lives(world, userId) + change;
    // Checked before the write: with 2 lives, a change of -3 is refused and the 2 remain.
    Require(lives >= 0, "not enough extra lives", kPaymentRequired);
    world.store.Merge("users", userId, {{"extra_lives", lives}});
    if (lives == 0) {
        world.store.Put("refills", {{"_id", userId}, {"due", FormatTime(world.Now() + kRefillDelay)}});
    } else {
        // Any life gained ends the wait, also one that did not come from a refill.
        world.store.Remove("refills", Query().Where("_id", userId));
    }
}

void GrantBonusLife(World& world, const std::string& userId, const std::string& kind) {
    ChangeLives(world, userId, 1);
    const std::string now = world.NowText();
    // The id joins user and kind, so a later bonus of the same kind takes the place of the earlier
    // one.
    world.store.Put("bonuses", {{"_id", userId + "-" + kind},
                                {"user", UserReference(world.store.Get("users", userId).value())},
                                {"created_at", now},
                                {kind, now}});
}

void RefillLives(World& world) {
    // Granting the life removes the user's row through ChangeLives, so one wait earns one life.
    for (const auto& userId : world.store.FindMembers("refills", Query().Below("due", world.NowText()), "_id")) {
        GrantBonusLife(world, userId, "0_extra_lives");
    }
}

}  // namespace sandbox
