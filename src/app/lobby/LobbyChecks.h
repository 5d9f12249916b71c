#pragma once

#include "platform/core/Json.h"
#include "platform/core/Ref.h"
#include "platform/scene/Task.h"

/// What the lobby looks into as it starts, and the pop-ups that it chooses from. A request that fails changes nothing.
/// The tasks that take the lobby end with it.
namespace zelto::LobbyChecks {

/// Opens the forced update when this build is too old.
Task<> CheckVersion(Tracked& lobby);
/// Asks for a picture when the player has none of their own.
void CheckAvatar();
/// Sends the player's identity to analytics, once for each installation.
Task<> ForceUpdateMixpanelData();

/// The newest of these scores that is less than three days old; an empty object when there is none.
Json NewestRecentScore(const Json& scores);

/// Opens the bonus for the first official runs, once, and answers whether it did.
bool CheckFiveGameBonus();
/// Lets that bonus show again, if the player's count of runs is short of it.
void RearmFiveGameBonus();
/// Answers whether enough games were played since it last did; it opens no window.
bool CheckRateUsPopup();
/// Opens the window of a bonus that the player has not seen yet, and answers whether it did.
Task<bool> CheckBonuses(Tracked& lobby);

}  // namespace zelto::LobbyChecks
