#pragma once

#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "server/PaidActions.h"

/// What the player is told of a paid action whose outcome is not what was hoped for, and of one that is learnt late.
namespace zelto::PaidNotices {

using OnLearnt = std::function<void(const PaidResult& result)>;

/// Calls `onLearnt` once with the outcome of that action, should it be learnt (done or refused) while `owner` lives
/// and before the next call for the same owner.
void WhenSettled(const Tracked& owner, std::string kind, Json action, OnLearnt onLearnt);
/// Forgets what `WhenSettled` waits for on behalf of `owner`.
void StopWaiting(const Tracked& owner);

/// What an action whose outcome is not known is said to have come to once a read shows its price taken.
struct MayHaveLanded {
    /// The words that then take the place of "no connection", such as "Your entry may have gone through".
    std::string message;
    /// Whether the player's state and record, as last read, show the price taken. Empty for an action that is never
    /// said to have landed.
    std::function<bool()> isTaken;
};

/// Says that the outcome is not known for want of a connection, under `title`, which names the action in the player's
/// words ("Your free tokens are not confirmed"). Once a read of the player's state or record shows its price taken,
/// before the message shows or while it is up, the message says so in the words of `landed`. While the message is
/// up, the action is sent again as pending ones are; should it be learnt meanwhile, the message gives way to
/// `onLearnt`, which tells what happened (when that is empty the message just closes). Once the player answers OK, or
/// the message goes with its window, they have walked away from the action (`PaidActions::Leave`): nothing is sent for
/// it until they press for it again. Each action has a message of its own: that of a second action waits while the
/// first is up, and tells, once that has gone, what was learnt of the second meanwhile.
void TellUnknown(std::string title, std::string kind, Json action, OnLearnt onLearnt = {}, MayHaveLanded landed = {});
/// Whether "no connection", or what took its place, is up, which gives way to what is learnt meanwhile.
bool IsTellingUnknown();
/// Says that the device could not keep the action, so nothing was sent and nothing was paid: for want of room, which
/// the player can make, or as a write that failed otherwise (`Files::FailedForRoom`).
void TellNotKept();
/// Says that the device could not keep that the player walked away from an action, which the next start may send.
void TellLeaveNotKept();
/// The currency of a refusal for want of it, such as "soft_currency_1"; empty for any other.
std::string ShortCurrency(const std::string& reason);
/// A refusal of the service in the player's words: a reason that it is known to give, or else its own sentence.
std::string RefusalInWords(const std::string& reason);

}  // namespace zelto::PaidNotices
