/*
 * Keeps a list of functions that each end a service, and runs them from the last added to the
 * first.
 */
#include "platform/core/Services.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zelto {
namespace {

std::vector<void (*)()>& Endings() {
    static std::vector<void (*)()> endings;
    return endings;
}

}  // namespace

void detail::AddService(void (*end)()) {
    Endings().push_back(end);
}

void detail::FailMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("This service was not provided: ") + type.name());
}

void EndServices() {
    while (!Endings().empty()) {
        const auto end = Endings().back();
        // Removed before the call, so that an ending which adds another service leaves the list
        // consistent.
        Endings().pop_back();
        end();
    }
}

}  // namespace zelto
