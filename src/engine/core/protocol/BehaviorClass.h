#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/protocol/WName.h"
#include "engine/core/protocol/WProperty.h"

namespace zelto {

class WBehavior;

/// The numbers of a record's "Version", major first.
using WVersion = std::vector<int>;

/// Flags that classify a behaviour class.
struct BehaviorAttribute {
    enum : int {
        Undefined = 0,
        /// Stays with an object that joins a group, and does not spread within an object class.
        ObjectBase = 1,
        AdditionalFunctionality = 2,
        /// Its shared properties are copied when it spreads within an object class.
        MultipleAllowed = 4,
        Physics = 8,
        Effects = 16,
        Sounds = Effects | AdditionalFunctionality,
        /// Left out of an object's record.
        Unserializable = 32,
        Hidden = 256,
    };
};

/// An action or condition: its descriptor and how to call it.
struct ActionInfo {
    WProperty descriptor;
    bool isCondition = false;
    /// "float", "WObject", ...; empty without a parameter.
    std::string_view parameterTypeAsString;
    /// Answers a condition's result. An argument of the wrong kind makes no call and gives false.
    std::function<bool(WBehavior&, const WValue& argument)> actionPointer;
};

/// What all behaviours of one class have in common. A `BehaviorTable` fills it, once.
class BehaviorClass {
public:
    using Operation = std::function<WValue(WBehavior&, const WValue& argument)>;

    static constexpr int kNoSlot = -1;
    static constexpr std::size_t kMaxProperties = 64;

    /// The property's position in `properties`, or `kNoSlot`.
    int SlotOf(WName name) const {
        for (auto probe = static_cast<std::uint8_t>(name.Key()); slotIndex[probe] != 0; ++probe) {
            const int slot = slotIndex[probe] - 1;
            if (slotNames[slot] == name) return slot;
        }
        return kNoSlot;
    }
    WName NameOfSlot(std::size_t slot) const { return slotNames[slot]; }

    /// The action or condition of that name, or null.
    const ActionInfo* FindMethod(WName name) const;
    /// An operation that rules can reach although it is not registered, or null.
    const Operation* FindOperation(WName name) const;

    std::string className;
    std::string defaultName = "behavior";
    int attributeMask = BehaviorAttribute::Undefined;
    WVersion version;
    /// Whether it overrides `EventManagerTick` or `EventManagerLateTick`.
    bool ticks = false;
    std::map<std::string, std::string, std::less<>> categoryIconTexturePath;
    /// Both in the order of registration.
    std::deque<WProperty> properties;
    std::deque<ActionInfo> actionInfos;

private:
    friend class BehaviorTable;

    /// Open addressing by the low byte of a name: a slot + 1, or 0 where free.
    std::array<std::uint8_t, 256> slotIndex{};
    std::array<WName, kMaxProperties> slotNames;
    std::unordered_map<WName, const ActionInfo*> methodsByName;
    std::unordered_map<WName, Operation> operations;
};

}  // namespace zelto
