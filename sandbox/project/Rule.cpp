/*
 * Builds the JSON records of conditions and actions as chains of small edits. A phrase starts from
 * a full default record, and an edit clones that record before it sets a key, so one phrase can be
 * kept and extended in several ways. A rule works the other way round: its const methods append to
 * the one record that its copies share, and return a copy so that calls can be chained.
 */
#include "sandbox/project/Rule.h"

namespace sandbox::project {
namespace {

// The object name that On puts in is set back to null, because the class in "Group Name" is the
// target here; the flag tells how its members are picked.
Phrase OnClass(std::string_view flag, std::string_view objectClass, std::string_view behavior) {
    return On("", behavior).With("Subscribed Object", nullptr).With(flag, "True").With("Group Name", objectClass);
}

}  // namespace

Phrase::Phrase()
    : record(Json::Object({{"Type", "ActionBlock"},
                           {"Subscribed Object", nullptr},
                           {"Behavior Name", nullptr},
                           {"Category Name", nullptr},
                           {"Method Name", nullptr},
                           {"Group Event", "False"},
                           {"Affected Object Event", "False"},
                           {"Affected Selection Event", "False"},
                           {"Parameter Group Event", "False"},
                           {"Group Name", nullptr},
                           {"Parameter Group Name", nullptr},
                           {"Parameter Affected Group", "False"},
                           {"Parameter Selection Group", "False"},
                           {"Parameters", nullptr},
                           {"Event Type", "Action"}})) {}

Phrase Phrase::Call(std::string_view method, const std::optional<Value>& argument) const {
    // Without an argument "Parameters" becomes null, which also clears the argument of an earlier
    // Call.
    return With("Method Name", method).With("Parameters", argument ? Json::Array({argument->Record()}) : Json(nullptr));
}

Phrase Phrase::With(std::string_view key, Json value) const {
    Phrase changed = *this;
    // The copy above still shares its record with this phrase, so without the clone the Set below
    // would change both.
    changed.record = record.Clone();
    changed.record.Set(key, std::move(value));
    return changed;
}

Phrase Phrase::WithMode(std::string_view flag, std::string_view objectClass) const {
    return With(flag, "True").With("Parameter Group Name", objectClass);
}

Phrase On(std::string_view object, std::string_view behavior) {
    return Phrase().With("Subscribed Object", object).With("Behavior Name", behavior).With("Category Name", behavior);
}

Phrase Each(std::string_view objectClass, std::string_view behavior) {
    return OnClass("Group Event", objectClass, behavior);
}

Phrase Affected(std::string_view objectClass, std::string_view behavior) {
    return OnClass("Affected Object Event", objectClass, behavior);
}

Phrase Selected(std::string_view objectClass, std::string_view behavior) {
    return OnClass("Affected Selection Event", objectClass, behavior);
}

Phrase OnSystem() {
    return On("System", "System");
}

Phrase OnCamera() {
    return On("Camera", "Camera");
}

Phrase OnParameter(std::string_view name) {
    return On("Varialbe", name);
}

Phrase SendScore() {
    return On("Leaderboard", "Leaderboard").Call("SendScore");
}

Rule::Rule(std::string_view name)
    : record(Json::Object(
          {{"name", name}, {"hidden", false}, {"Conditions", Json::Array()}, {"Actions", Json::Array()}})) {}

Rule Rule::When(const Phrase& condition) const {
    // With edits a clone, so the caller's phrase keeps its "Action" type and can still be passed
    // to Do.
    record["Conditions"].Add(condition.With("Event Type", "Condition").Record());
    return *this;
}

Rule Rule::Logic(std::string_view logicalOperator) const {
    // Operators go into the same list as conditions, so their place counts: When(a).And(b) gives
    // a, b, "And".
    record["Conditions"].Add(Json::Object({{"Type", "LogicBlock"}, {"Logical Operator", logicalOperator}}));
    return *this;
}

Rule Rule::Do(const Phrase& action) const {
    record["Actions"].Add(action.Record());
    return *this;
}

Rule Rule::Do(const Actions& actions) const {
    for (const Phrase& action : actions) Do(action);
    return *this;
}

}  // namespace sandbox::project
