/*
 * Takes pictures from users in two steps and serves them back by key. SignPolicy picks the key and
 * signs it together with an expiry and the user's id; Upload asks for no user token but goes by
 * that signature, then hands the bytes to Keep, which makes room and stores them. Both steps must
 * therefore see the same World::PolicyKey.
 */
#include <fmt/format.h>

#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"
#include "sandbox/pictures/Art.h"
#include "sandbox/rest/Call.h"

namespace sandbox {
namespace {

constexpr std::chrono::hours kPolicyLife{2};
constexpr const char* kUploads = "uploads";

/// Stores an upload, and removes as many of the holder's older ones as it takes to stay within the quota.
void Keep(World& world, const std::string& holder, const std::string& key, const std::string& bytes) {
    Require(bytes.size() <= world.limits.uploadBytes, "the file is larger than one may keep", kPayloadTooLarge);
    size_t held = bytes.size();
    // Newest first, so that the oldest go. The size of a removed upload stays in held, so
    // everything older than the first that does not fit goes too: with a limit of 10, a new 4 and
    // older 3, 5 and 1, only the 3 stays.
    for (const Json& upload : world.store.Find(kUploads, Query().Where("holder", holder).SortBy("-created_at"))) {
        if (upload.at("_id") == key) continue;  // Replaced below.
        held += upload.at("size").get<size_t>();
        if (held <= world.limits.uploadBytes) continue;
        world.store.Remove(kUploads, Query().Where("_id", upload.at("_id")));
        world.store.RemoveFile(upload.at("_id"));
    }
    world.store.Put(kUploads,
                    {{"_id", key}, {"holder", holder}, {"size", bytes.size()}, {"created_at", world.NowText()}});
    world.store.PutFile(key, bytes);
}

/// A policy reads "key:expiry:holder", and its signature covers all three. The holder is the user whose token asked for
/// it, and the uploads under it count against that user's quota.
Reply SignPolicy(const Call& call) {
    const std::string holder = call.User().at("_id");
    const std::string key = fmt::format("upload-{}.{}", RandomText(kHexDigits, 24), call.Field("ext"));
    // The extension is the only part of the key that the client chooses. Letters and digits alone
    // keep a colon out of it, which would shift the three parts that Upload splits the policy
    // into.
    Require(ConsistsOf(call.Field("ext"), kLowerCaseAndDigits) && ContentTypeOf(key).starts_with("image/"),
            "only pictures can be uploaded");
    const std::string policy = fmt::format("{}:{}:{}", key, UnixSeconds(call.world.Now() + kPolicyLife), holder);
    const Json signedPolicy = {
        {"key", key}, {"policy", policy}, {"signature", HmacSha256(call.world.PolicyKey(), policy)}};
    return JsonReply({{"objects", Json::array({signedPolicy})}});
}

Reply Upload(const Call& call) {
    World& world = call.world;
    const std::string key = call.Field("key");
    Require(world.IsKey("AwsKey", call.Field("AWSAccessKeyId")), "unknown access key", kForbidden);
    Require(SameSecret(call.Field("signature"), HmacSha256(world.PolicyKey(), call.Field("policy"))), "wrong signature",
            kForbidden);
    const auto policy = Split(call.Field("policy"), ':');
    // The key is sent beside the policy too, so it must equal the signed one, or a policy for one
    // key would store another.
    Require(policy.size() == 3 && policy.at(0) == key, "the policy is for another key", kForbidden);
    Require(UnixSeconds(world.Now()) < ParseInteger(policy.at(1)), "the policy has expired", kForbidden);
    const std::string bytes = call.Field("file");
    Require(!bytes.empty(), "the file is missing");
    Keep(world, policy.at(2), key, bytes);
    return {.status = kNoContent};
}

Reply Download(const Call& call) {
    const auto bytes = call.world.store.File(call.id);
    Require(bytes.has_value(), "no such key", kNotFound);
    return {.body = *bytes, .contentType = ContentTypeOf(call.id)};
}

constexpr Route kRoutes[] = {
    {"GET", "/api/signed_policies", SignPolicy},
    {"POST", "/storage/", Upload},
    {"GET", "/storage/*", Download},
};

}  // namespace

Routes StorageRoutes() {
    return kRoutes;
}

}  // namespace sandbox
