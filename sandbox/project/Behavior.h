#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "sandbox/project/Value.h"

namespace sandbox::project {

/// Property names and values, in the order they are applied.
using Properties = std::vector<std::pair<std::string_view, Value>>;

/// A behaviour record. Copies edit the same record.
class Behavior {
public:
    /// With the class's current version.
    Behavior(std::string_view className, std::string_view name, const Properties& properties = {});

    /// A property set twice is stored twice, and the later value wins.
    Behavior Set(std::string_view property, const Value& value) const;
    Behavior Version(std::string_view version) const;

    const Json& Record() const { return record; }

private:
    Json record;
};

}  // namespace sandbox::project
