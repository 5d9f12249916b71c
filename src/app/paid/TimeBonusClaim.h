#pragma once

#include <string>

#include "platform/scene/Task.h"

/// The claim of the free tokens that the collector has gathered.
namespace zelto::TimeBonusClaim {

/// Adds the road of claims to `PaidActions`, which books a claim that was made: the cooldown and its analytics.
void AddRoad();

/// A refusal shows nothing; without an answer the player is told so, and the next tap is the same claim. `show` gets
/// the reply of a claim that was made, also of one learnt of late.
Task<> Claim(void (*show)(const std::string& reply, int order));

}  // namespace zelto::TimeBonusClaim
