#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/protocol/WName.h"
#include "engine/core/protocol/WValue.h"
#include "engine/core/rules/WEventBlock.h"

namespace zelto {

/// A text together with the `WName` that rules look it up by. Empty means absent.
class NamedText {
public:
    NamedText() = default;
    NamedText(std::string text) : key(text), text(std::move(text)) {}

    const std::string& Text() const { return text; }
    WName Key() const { return key; }
    bool IsEmpty() const { return key.IsEmpty(); }
    bool operator==(WName name) const { return key == name; }

private:
    WName key;
    std::string text;
};

/// Calls one action or condition of a behaviour: on one object, on a class, or on objects that the rule has picked.
/// `RuleEvaluator` runs it.
class WEventBlockPhrase final : public WEventBlock {
public:
    enum class EventType { Condition, Action };
    static constexpr Kind kKind = Kind::Phrase;

    WEventBlockPhrase() : WEventBlock(kKind) {}

    /// Objects and linked behaviours are looked up now. Throws `ProjectError` for an unknown "Event Type".
    static WEventBlockPtr FromJSON(const Json& record);
    Json ToJSON() const;

    bool IsCondition() const { return eventType == EventType::Condition; }
    /// The one argument that a call takes; none without one.
    const WValue& Argument() const { return parameters && !parameters->empty() ? parameters->front() : WValue::None(); }
    /// Whether `object` is its target or its argument.
    bool Mentions(const WObject& object) const { return subscribedObject == &object || Argument().Object() == &object; }
    bool AddressesClass(WName className) const { return groupName == className || parameterGroupName == className; }

    bool NeedParameter() const;
    bool IsValid() const override;
    WEventBlockPtr Copy() const override { return std::make_shared<WEventBlockPhrase>(*this); }

    Ref<WObject> subscribedObject;
    NamedText behaviorName;
    std::string categoryName;
    NamedText methodName;
    std::optional<std::vector<WValue>> parameters;
    EventType eventType = EventType::Condition;

    /// In place of `subscribedObject`, the first that is set: all of this class, its affected or its selected members.
    NamedText groupName;
    bool groupEvent = false, affectedObjectEvent = false, affectedSelectionEvent = false;
    /// The same in place of `parameters`.
    NamedText parameterGroupName;
    bool parameterGroupEvent = false, parameterAffectedGroup = false, parameterSelectionGroup = false;

private:
    bool TargetsClass() const { return groupEvent || affectedObjectEvent || affectedSelectionEvent; }
    bool TakesArgumentFromClass() const {
        return parameterGroupEvent || parameterAffectedGroup || parameterSelectionGroup;
    }
};

}  // namespace zelto
