#pragma once

#include <string_view>

#include "platform/scene/Task.h"

/// What the windows that change the signed-in player's profile have in common.
namespace zelto::OwnProfile {

/// 3 to 30 characters, each a letter from a to z in either case, a digit, or one of "_-.".
bool IsValidName(std::string_view name);

/// Ends a change of the profile: reloads the user, then gives the backend the name and the avatar. It completes
/// whatever fails, and goes on when its caller is gone.
Task<> Publish();

}  // namespace zelto::OwnProfile
