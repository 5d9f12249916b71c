#pragma once

#include <string>
#include <typeinfo>

namespace zelto {

/// The name of a class without its namespaces and enclosing classes.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace zelto
