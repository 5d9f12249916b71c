#include <fmt/format.h>

#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"
#include "sandbox/pictures/Art.h"
#include "sandbox/rest/Call.h"

namespace sandbox {
namespace {

constexpr std::chrono::hours kPolicyLife{2};

Reply SignPolicy(const Call& call) {
    const std::string key = fmt::format("upload-{}.{}", RandomText(kHexDigits, 24), call.Field("ext"));
    Require(ConsistsOf(call.Field("ext"), kLowerCaseAndDigits) && ContentTypeOf(key).starts_with("image/"),
            "only pictures can be uploaded");
    const std::string policy = fmt::format("{}:{}", key, UnixSeconds(call.world.Now() + kPolicyLife));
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
    Require(policy.at(0) == key, "the policy is for another key", kForbidden);
    Require(UnixSeconds(world.Now()) < ParseInteger(policy.at(1)), "the policy has expired", kForbidden);
    const std::string bytes = call.Field("file");
    Require(!bytes.empty(), "the file is missing");
    world.store.PutFile(key, bytes);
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
