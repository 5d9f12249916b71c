#pragma once

#include <string>
#include <vector>

#include "sandbox/Traffic.h"

namespace zelto {

/// One fault for each way in which the reply to a request that matches `pattern` can be of no use.
inline std::vector<sandbox::Fault> BadReplies(const std::string& pattern) {
    using Kind = sandbox::Fault::Kind;
    std::vector<sandbox::Fault> faults{{.kind = Kind::Drop}, {.kind = Kind::Fail}};
    for (const char* body : {"<html>Sign in to this network</html>", R"({"objects": [{"scriptData": {"a)", "[1]",
                             R"({"objects": 1, "user_href": {}, "handle": [], "scriptData": 2, "rates": 3})"}) {
        faults.push_back({.kind = Kind::Rubbish, .body = body});
    }
    for (sandbox::Fault& fault : faults) {
        fault.pattern = pattern;
        fault.times = sandbox::Fault::kAlways;
    }
    return faults;
}

}  // namespace zelto
