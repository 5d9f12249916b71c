#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Task.h"

/// What the windows that change the signed-in player's profile have in common.
namespace zelto::OwnProfile {

/// 3 to 30 characters, each a letter from a to z in either case, a digit, or one of "_-.".
bool IsValidName(std::string_view name);
/// What a name field says under it: the rule, or, once the player has typed a capital, that names are kept in lower
/// case, with the name as it will be.
std::string NameRuleText(const std::string& typed);

/// Whether cash prizes can be sent to it: an ASCII address of at most 254 characters whose domain ends in 2 to 6
/// letters.
bool IsValidEmail(std::string_view email);

/// Sends those of the two that are not empty, and answers whether the server took them. A refusal is shown to the
/// player; a missing reply is not.
Task<bool> ChangeHandleOrEmail(std::string handle, std::string paymentEmail);

/// Ends a change of the profile: reloads the user, then gives the backend the name and the avatar. It completes
/// whatever fails, and goes on when its caller is gone.
Task<> Publish();

}  // namespace zelto::OwnProfile
