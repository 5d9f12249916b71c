#pragma once

#include <functional>
#include <string>

#include "engine/core/BehaviorTable.h"
#include "platform/core/Strings.h"

/// For behaviours whose numbers are typed in, and so arrive as text.
namespace zelto::NumberProperties {

/// The property as a finite number; anything else counts as 0.
float Read(const WBehavior& behavior, WName name);
/// Replaces a text that reads as a number by that number, and answers whether it did.
bool ConvertText(WBehavior& behavior, WName name);
/// Stores a result in "Value", unless it is not finite.
void StoreValue(WBehavior& behavior, float result);

/// An action that combines "Value" with its argument, such as `Calculates(std::plus())`. It ignores what is no number.
auto Calculates(auto operation) {
    return [operation](WBehavior& self, const std::string& argument) {
        if (const auto operand = Strings::ParseFloat(argument))
            StoreValue(self, operation(Read(self, "Value"), *operand));
    };
}

/// A condition that compares the behaviour's number with its argument. It is false for what is no number.
template <class Behavior>
auto Compares(float (Behavior::*number)() const, auto comparison) {
    return [number, comparison](Behavior& self, const std::string& argument) {
        const auto operand = Strings::ParseFloat(argument);
        return operand && comparison((self.*number)(), *operand);
    };
}

template <class Behavior>
void DescribeOrdering(BehaviorTable& table, float (Behavior::*number)() const) {
    table.AddCondition("LessThan", Compares(number, std::less()), Gui::Text, "lbl_dsp_ls");
    table.AddCondition("GreaterThan", Compares(number, std::greater()), Gui::Text, "lbl_dsp_gr");
}

template <class Behavior>
void DescribeComparisons(BehaviorTable& table, float (Behavior::*number)() const) {
    DescribeOrdering(table, number);
    table.AddCondition("EqualTo", Compares(number, std::equal_to()), Gui::Text, "lbl_dsp_eq");
    table.AddCondition("NotEqualTo", Compares(number, std::not_equal_to()), Gui::Text, "lbl_dsp_neq");
}

}  // namespace zelto::NumberProperties
