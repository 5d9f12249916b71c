#include "engine/core/ComponentHelper.h"

namespace zelto {

void RegisterPresentationBehaviors([[maybe_unused]] ComponentHelper& classes) {}

}  // namespace zelto
