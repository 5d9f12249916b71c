#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/protocol/WValue.h"
#include "engine/core/rules/WEventBlock.h"

namespace zelto {

/// An operand of a comparison: a literal, or what a behaviour of an object answers under a name.
struct WEventBoolExpValue {
    /// Reads "Object.Behaviour.Name", or a literal without a point. Any other text changes nothing.
    void Parse(std::string_view description);
    WValue GetValue() const;
    std::string ToString() const;

    /// -1, 0 or 1, reading `right` as the kind of `left`. Vectors that differ give 1; what cannot be compared, -1.
    static int Compare(const WValue& left, const WValue& right);

    Ref<WObject> watchedObject;
    std::string behaviorName;
    std::string expressionName;
    std::string value;

private:
    bool IsWatching() const { return watchedObject && !behaviorName.empty() && !expressionName.empty(); }
};

/// A condition that compares two operands. Projects have no stored form for it.
class WEventBlockBoolExp final : public WEventBlock {
public:
    enum class RelationalOperation { Equal, NotEqual, GreaterThanOrEqual, LessThanOrEqual, GreaterThan, LessThan };
    static constexpr Kind kKind = Kind::BoolExp;

    WEventBlockBoolExp() : WEventBlock(kKind) {}

    bool CalculateBoolExpression() const;

    std::string BlockText() const override;
    bool IsValid() const override { return leftExpVal && rightExpVal; }
    WEventBlockPtr Copy() const override { return std::make_shared<WEventBlockBoolExp>(*this); }

    std::optional<WEventBoolExpValue> leftExpVal;
    std::optional<WEventBoolExpValue> rightExpVal;
    RelationalOperation relationalOperation = RelationalOperation::Equal;
};

}  // namespace zelto
