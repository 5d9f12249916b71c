#pragma once

#include <string>
#include <vector>

#include "foundation/Localization.h"

namespace zelto {

/// Of the texts shown, those that neither `table` nor `data` account for: English left on a Russian screen, a key that
/// the table lacks, a word written in the code. Each letter of a text has to lie in a piece of a value of the table
/// (what stands between its places, tags and line breaks, or a word of a place's sections, as in "{0:0;;none}") or
/// in a piece of `data` (a game's name, a player's handle), found whole, at the edges of words and in any case.
/// Digits and signs need nothing.
std::vector<std::string> UntranslatedTexts(const std::vector<std::string>& shown, const StringTable& table,
                                           const std::vector<std::string>& data);

}  // namespace zelto
