#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

/// The items of a collection reply, in order; none when the text is no such reply.
inline std::vector<Json> ObjectsOf(const std::string& reply) {
    return Json::Parse(reply)["objects"].Items();
}

}  // namespace zelto::ZeltoBuilder
