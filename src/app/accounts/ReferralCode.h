#pragma once

#include <string>

#include "platform/scene/Task.h"
#include "server/PaidActions.h"

/// A friend's referral code, which gives the player and the friend a life each, once: a paid action of its own.
namespace zelto::ReferralCode {

/// The kind of its paid actions, each of which is {"code"}.
inline constexpr const char* kRoad = "referral";

/// The refusals that the service gives in its own words.
inline constexpr const char* kAlreadyUsed = "referral was already used";
inline constexpr const char* kIncorrect = "incorrect referral code";

/// Adds the road of referral codes to `PaidActions`. A code whose reply did not come is sent again with its id, which
/// the service answers with its first reply; once the id may be forgotten, the player's record tells whether a code
/// has been used.
void AddRoad();
/// Uses the code exactly as given. Until its outcome is known, the same code is the same action. When refused, the
/// reason is one of the above, in lower case, or another text of the service.
Task<PaidResult> Use(std::string code);
/// The action of using the code.
Json ActionOf(const std::string& code);

}  // namespace zelto::ReferralCode
