/*
 * Reads request fields, absent ones as empty, and matches patterns as plain, case-sensitive
 * substrings that may span the joining spaces.
 */
#include "sandbox/Traffic.h"

namespace sandbox {

std::string Request::Field(const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? "" : field->second;
}

bool Request::Matches(const std::string& pattern) const {
    return (method + " " + target + " " + eventKey).find(pattern) != std::string::npos;
}

}  // namespace sandbox
