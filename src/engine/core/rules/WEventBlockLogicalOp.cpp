/*
 * Converts the logical operator of a rule between its enum, its name and its project record.
 */
#include "engine/core/rules/WEventBlockLogicalOp.h"

#include "engine/core/protocol/ProjectError.h"

namespace zelto {
namespace {

// Indexed by `LogicalOperator`, so the order must match the enum; the names are also what projects
// store.
constexpr std::array<std::string_view, 3> kOperatorNames{"And", "Or", "Else"};

}  // namespace

WEventBlockPtr WEventBlockLogicalOp::FromJSON(const Json& record) {
    return std::make_shared<WEventBlockLogicalOp>(
        ReadEnum<LogicalOperator>(record, "Logical Operator", kOperatorNames));
}

Json WEventBlockLogicalOp::ToJSON() const {
    return Json::Object({{"Type", "LogicBlock"}, {"Logical Operator", BlockText()}});
}

WEventBlockLogicalOp::LogicalOperator WEventBlockLogicalOp::Parse(std::string_view text) {
    // The match is exact, so "and" gives `Else`; `FromJSON` reads names through `ReadEnum`
    // instead.
    if (text == "And") return LogicalOperator::And;
    return text == "Or" ? LogicalOperator::Or : LogicalOperator::Else;
}

std::string WEventBlockLogicalOp::BlockText() const {
    return std::string(kOperatorNames[static_cast<std::size_t>(logicalOperator)]);
}

}  // namespace zelto
