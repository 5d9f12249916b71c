#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sandbox/project/Value.h"

namespace sandbox::project {

/// One call of a rule: `On("Ball").Call("MoveUp", 2.0)`. It becomes a condition or an action by where it is put.
class Phrase {
public:
    /// The phrase that calls `method` on this one's target.
    Phrase Call(std::string_view method, const std::optional<Value>& argument = {}) const;

    /// In place of an argument: each member of a class in turn; the first one that the rule's conditions held for; the
    /// first one they selected.
    Phrase WithEach(std::string_view objectClass) const { return WithMode("Parameter Group Event", objectClass); }
    Phrase WithAffected(std::string_view objectClass) const {
        return WithMode("Parameter Affected Group", objectClass);
    }
    Phrase WithSelected(std::string_view objectClass) const {
        return WithMode("Parameter Selection Group", objectClass);
    }

    /// A copy with one key of the record replaced.
    Phrase With(std::string_view key, Json value) const;
    const Json& Record() const { return record; }

private:
    friend Phrase On(std::string_view, std::string_view);
    Phrase();

    Phrase WithMode(std::string_view flag, std::string_view objectClass) const;

    Json record;
};

/// Phrases that belong together, in order.
using Actions = std::vector<Phrase>;

/// The targets of a phrase. One object:
Phrase On(std::string_view object, std::string_view behavior = "Base");
/// Every active member of a class.
Phrase Each(std::string_view objectClass, std::string_view behavior = "Base");
/// The members for which any earlier condition of the rule held.
Phrase Affected(std::string_view objectClass, std::string_view behavior = "Base");
/// The members for which the class conditions held, as And and Or combine them.
Phrase Selected(std::string_view objectClass, std::string_view behavior = "Base");
Phrase OnSystem();
Phrase OnCamera();
Phrase OnParameter(std::string_view name);

/// The action that ends the run and hands the score over.
Phrase SendScore();

/// A rule record. Copies edit the same record.
class Rule {
public:
    explicit Rule(std::string_view name);

    /// Adds a condition without joining it to those before, so that it alone decides.
    Rule When(const Phrase& condition) const;
    Rule And(const Phrase& condition) const { return When(condition).Logic("And"); }
    Rule Or(const Phrase& condition) const { return When(condition).Logic("Or"); }
    /// Goes on only if the conditions so far do not hold.
    Rule Else() const { return Logic("Else"); }
    Rule Logic(std::string_view logicalOperator) const;
    Rule Do(const Phrase& action) const;
    Rule Do(const Actions& actions) const;

    const Json& Record() const { return record; }

private:
    Json record;
};

}  // namespace sandbox::project
