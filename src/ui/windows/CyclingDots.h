#pragma once

#include <string>

#include "platform/scene/Routine.h"

namespace zelto {

class Label;

/// Shows the text of `key` with one, two, three and no dots in turn, until it is stopped or the label is hidden.
Routine CycleDots(Label& label, std::string key);

}  // namespace zelto
