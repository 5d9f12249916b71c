/*
 * Sends verification requests to the sandbox server and compares the recorded body, target and
 * authorization with what the service expects.
 */
#include "app/accounts/signin/SinchWrapper.h"

#include "platform/core/Digest.h"
#include "server/rest/ApiConsts.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using SinchWrapperTest = SandboxTest;

TEST_F(SinchWrapperTest, RequestsCarryTheKeysOfThePresentEnvironment) {
    const Settings& settings = Service<Settings>();
    for (const std::string environment : {"dev", "prod"}) {
        // The same wrapper is used in both rounds, so it has to pick its credentials at the time
        // of the request. The environment's name is also the prefix of the settings, as in
        // devVerificationKey.
        ZeltoBuilder::ApiConsts::SetIsProduction(environment == "prod");
        EXPECT_TRUE(Succeeded(Await(SinchWrapper::I().RequestVerifyCodeAsync("+15550104242"))));
        EXPECT_EQ(LastRequest().body, R"({"identity":{"type":"number","endpoint":"+15550104242"},"method":"sms"})");
        EXPECT_EQ(LastRequest().authorization,
                  "Basic " + Digest::ToBase64("application\\" + settings.Text(environment + "VerificationKey") + ":" +
                                              settings.Text(environment + "VerificationSecret")));
    }
    Await(SinchWrapper::I().SendVerifyCodeAsync("+15550104242", "0421"));
    EXPECT_EQ(LastRequest().target, "/verification/v1/verifications/number/+15550104242");
    // The code travels as a string; as a number, 0421 would lose its leading zero.
    EXPECT_EQ(LastRequest().body, R"({"method":"sms","sms":{"code":"0421"}})");
}

}  // namespace
}  // namespace zelto
