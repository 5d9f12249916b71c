#pragma once

#include <vector>

#include "tools/sounds/Synthesiser.h"

/// Everything is in C major, so that sounds that overlap agree.
namespace zelto::sounds {

std::vector<Score> InterfaceEffects();
/// Named in lower case, which is how a game's sound behaviours find them.
std::vector<Score> GameEffects();
std::vector<Score> EditorEffects();
std::vector<Score> Music();
/// The loops of the sandbox's sample games.
std::vector<Score> SampleGameMusic();

}  // namespace zelto::sounds
