#pragma once

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto::ZeltoBuilder::Util::CoroutineExtensions {

class GlobalObject final : public GlobalSingletonBehaviour<GlobalObject> {};

/// Lets a routine that was just called go on across scene loads, for as long as its own component, if any, lives.
inline void RunCoroutine(const Routine& routine) {
    routine.MoveTo(GlobalObject::I());
}

}  // namespace zelto::ZeltoBuilder::Util::CoroutineExtensions
