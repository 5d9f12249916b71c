#pragma once

#include <string_view>

#include "engine/core/rules/WEventBlock.h"

namespace zelto {

class Json;

/// Joins the two values before it, or with `Else` lets the rule go on only if the value before it is false.
class WEventBlockLogicalOp final : public WEventBlock {
public:
    enum class LogicalOperator { And, Or, Else };
    static constexpr Kind kKind = Kind::LogicalOp;

    explicit WEventBlockLogicalOp(LogicalOperator logicalOperator)
        : WEventBlock(kKind), logicalOperator(logicalOperator) {}

    /// Throws `ProjectError` for an unknown operator.
    static WEventBlockPtr FromJSON(const Json& record);
    Json ToJSON() const;
    /// Any text but "And" and "Or" is `Else`.
    static LogicalOperator Parse(std::string_view text);

    bool CalculateLogicalOperation(bool first, bool second) const {
        return logicalOperator == LogicalOperator::And ? first && second : first || second;
    }

    std::string BlockText() const override;
    bool IsValid() const override { return true; }
    WEventBlockPtr Copy() const override { return std::make_shared<WEventBlockLogicalOp>(*this); }

    LogicalOperator logicalOperator;
};

}  // namespace zelto
