/*
 * Passes the new component on to the job, unless the handle is empty or its routine is over.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Component.h"

namespace zelto {

void Routine::MoveTo(Component& component) const {
    if (IsRunning()) job->MoveTo(component);
}

}  // namespace zelto
