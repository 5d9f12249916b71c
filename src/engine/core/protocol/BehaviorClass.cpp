/*
 * Looks up rule-callable entries by hashed name and answers null for an unknown one; an
 * operation's pointer leads into the map's own storage.
 */
#include "engine/core/protocol/BehaviorClass.h"

namespace zelto {

const ActionInfo* BehaviorClass::FindMethod(WName name) const {
    const auto found = methodsByName.find(name);
    return found == methodsByName.end() ? nullptr : found->second;
}

const BehaviorClass::Operation* BehaviorClass::FindOperation(WName name) const {
    const auto found = operations.find(name);
    return found == operations.end() ? nullptr : &found->second;
}

}  // namespace zelto
