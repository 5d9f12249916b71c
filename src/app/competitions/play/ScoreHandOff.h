#pragma once

/// What becomes of the score that a game hands over at the end of a run.
namespace zelto::ScoreHandOff {

/// Counts the run, sends the score of an official one and opens the score window. A past game is only declared over.
/// The scores of stages and tournaments are sent by their windows.
void CallLeaderboardSending(float value);

}  // namespace zelto::ScoreHandOff
