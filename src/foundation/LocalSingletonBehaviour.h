#pragma once

#include "foundation/SingletonBehaviour.h"

namespace zelto {

/// Base of a service `T` whose one instance, `T::I()`, ends with its scene.
template <class T>
using LocalSingletonBehaviour = SingletonBehaviour<T, false>;

}  // namespace zelto
