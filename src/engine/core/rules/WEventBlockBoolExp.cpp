/*
 * Compares two operands of a rule and answers with a truth value. `Parse` fills an operand from
 * text, `GetValue` yields its literal or asks the watched behaviour afresh, and `Compare` reduces
 * the two values to an order that `CalculateBoolExpression` tests against the chosen relation.
 */
#include "engine/core/rules/WEventBlockBoolExp.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WBehavior.h"
#include "engine/core/WObject.h"
#include "engine/core/WUtils.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

// Indexed by `RelationalOperation`, so the order must match the enum.
constexpr std::string_view kOperationNames[] = {"Equal",           "NotEqual",    "GreaterThanOrEqual",
                                                "LessThanOrEqual", "GreaterThan", "LessThan"};

template <class T>
int Order(const T& left, const std::optional<T>& right) {
    // A right side that cannot be read as the left's kind sorts as greater, so NotEqual, LessThan
    // and LessThanOrEqual hold.
    if (!right || left < *right) return -1;
    return left == *right ? 0 : 1;
}

std::optional<Vec3> ToVector(const WValue& value) {
    if (const auto* vector = value.If<Vec3>()) return *vector;
    const std::string* text = value.IfText();
    return text ? WUtils::ParseVector3(*text) : std::nullopt;
}

}  // namespace

void WEventBoolExpValue::Parse(std::string_view description) {
    const auto parts = Strings::Split(description, '.');
    if (parts.size() == 1) value = parts[0];
    if (parts.size() != 3) return;
    watchedObject = WBaseEnviromentManager::GetInstance()->GetObject(parts[0]);
    behaviorName = parts[1];
    expressionName = parts[2];
}

WValue WEventBoolExpValue::GetValue() const {
    // When the watched object is gone, the operand falls back to its literal text.
    if (!IsWatching()) return value;
    WBehavior* behavior = watchedObject->GetBehaviorByName(behaviorName);
    return behavior ? behavior->InvokeMethod(expressionName) : WValue();
}

std::string WEventBoolExpValue::ToString() const {
    return IsWatching() ? fmt::format("{}.{}.{}", watchedObject->Name(), behaviorName, expressionName) : value;
}

int WEventBoolExpValue::Compare(const WValue& left, const WValue& right) {
    // The left side picks the kind, so swapping operands can matter: text "10" against int 9
    // compares as text and gives -1, and int 9 against text "10" compares as numbers and also
    // gives -1.
    if (const std::string* text = left.IfText()) return Order(*text, std::optional(right.ToText()));
    if (const auto* truth = left.If<bool>()) return Order(*truth, right.ToBool());
    if (const auto* whole = left.If<int>()) return Order(*whole, right.ToInt());
    if (const auto* number = left.If<float>()) return Order(*number, right.ToFloat());
    if (const auto* vector = left.If<Vec3>()) return ToVector(right) == *vector ? 0 : 1;
    return -1;
}

bool WEventBlockBoolExp::CalculateBoolExpression() const {
    // A missing operand makes every relation false, even NotEqual.
    if (!IsValid()) return false;
    // C++ does not fix which operand is asked first, so their methods must not rely on an order.
    const int order = WEventBoolExpValue::Compare(leftExpVal->GetValue(), rightExpVal->GetValue());
    switch (relationalOperation) {
        case RelationalOperation::Equal: return order == 0;
        case RelationalOperation::NotEqual: return order != 0;
        case RelationalOperation::GreaterThanOrEqual: return order >= 0;
        case RelationalOperation::LessThanOrEqual: return order <= 0;
        case RelationalOperation::GreaterThan: return order > 0;
        case RelationalOperation::LessThan: return order < 0;
    }
    return false;
}

std::string WEventBlockBoolExp::BlockText() const {
    const auto textOf = [](const auto& operand) { return operand ? operand->ToString() : std::string(); };
    return fmt::format("if {} {} {}", textOf(leftExpVal), kOperationNames[static_cast<int>(relationalOperation)],
                       textOf(rightExpVal));
}

}  // namespace zelto
