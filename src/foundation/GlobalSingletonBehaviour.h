#pragma once

#include "foundation/SingletonBehaviour.h"

namespace zelto {

/// Base of a service `T` whose one instance, `T::I()`, lives for the whole process.
template <class T>
using GlobalSingletonBehaviour = SingletonBehaviour<T, true>;

}  // namespace zelto
