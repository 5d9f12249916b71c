#include "engine/core/ComponentHelper.h"

namespace zelto {

void RegisterMotionBehaviors([[maybe_unused]] ComponentHelper& classes) {}

}  // namespace zelto
