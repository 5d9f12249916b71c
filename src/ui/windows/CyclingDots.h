#pragma once

#include <string>

#include "platform/scene/Routine.h"

namespace zelto {

class Label;

/// Shows the text of `key` with `dots` dots and then one more at each step, none following three, until it is stopped
/// or the label is hidden.
Routine CycleDots(Label& label, std::string key, std::size_t dots = 1);

}  // namespace zelto
