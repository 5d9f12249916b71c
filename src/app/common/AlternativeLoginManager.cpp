/*
 * Answers which sign-in flow applies and whether verification was put off. Each answer is worked
 * out at the call from an A/B value, a member flag, a preference and the login state.
 */
#include "app/common/AlternativeLoginManager.h"

#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "server/UserData.h"

namespace zelto {
namespace {

constexpr const char* kSkippedKey = "IsVerificationSkipped";

}  // namespace

AlternativeLoginManager& AlternativeLoginManager::I() {
    return Service<AlternativeLoginManager>();
}

bool AlternativeLoginManager::IsUsingAltFlow() const {
    // While the flag keeps its default of true, the answer is true whatever version the test
    // gives.
    return ZeltoABTweekUtils::RegistrationFlowVersion() == 1 || isForceUsingAltFlow;
}

bool AlternativeLoginManager::IsVerificationSkipped() const {
    return Service<Preferences>().GetInt(kSkippedKey) == 1;
}

void AlternativeLoginManager::SetVerificationSkipped(bool skipped) {
    Service<Preferences>().SetInt(kSkippedKey, skipped ? 1 : 0);
}

bool AlternativeLoginManager::IsAnUnverifiedUser() const {
    // The stored flag can still be 1 after a login, so the login state has the last word.
    return IsVerificationSkipped() && !UserData::I().IsLogin();
}

}  // namespace zelto
