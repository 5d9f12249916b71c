#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/rules/ObjectSets.h"
#include "engine/core/rules/WEventSentence.h"

namespace zelto {

class WBaseEnviromentManager;
class WEventBlockLogicalOp;

/// Runs one rule at a time. It keeps its stacks and sets between rules, so that a steady frame allocates nothing.
/// Nothing short-circuits: conditions start timers and pick objects as they go.
class RuleEvaluator {
public:
    void Evaluate(const WEventSentence& rule, WBaseEnviromentManager& scene);

private:
    /// What a condition answered, call by call.
    using Results = std::vector<std::uint8_t>;
    class Caller;

    /// False when the rule ends here.
    bool ApplyLogic(const WEventBlockLogicalOp& logic);
    void RunCondition(const WEventBlockPhrase& phrase);
    void RunActionIfDue(const WEventBlockPhrase& phrase);
    void FormSelection(const WEventBlockPhrase& phrase);

    /// Makes the phrase's calls, leaving a condition's answers in `results`.
    void RunAction(const WEventBlockPhrase& phrase);
    void RunOnClass(Caller& caller);
    void RunOnSet(Caller& caller, const ObjectSets& sets);
    void RunOnObject(Caller& caller);
    /// Calls with each member of the argument class. `member` is affected with those for which the condition holds.
    void CallWithEach(Caller& caller, WBehavior& behavior, WSceneObject* member);
    /// Calls with the first picked object, if the phrase asks for that, and with its own argument otherwise.
    void CallOnce(Caller& caller, WBehavior& behavior);
    bool PopValue();

    WBaseEnviromentManager* environment = nullptr;
    ObjectSets affectedObjectGroups{ObjectSets::Role::Affected};
    ObjectSets selectedObjectGroups{ObjectSets::Role::Selected};
    std::vector<std::uint8_t> values;
    Results results;
    /// The results of the rule's class conditions; those from `resultListCount` on are spare.
    std::vector<Results> resultLists;
    std::size_t resultListCount = 0;
    /// Copies of the lists being walked, which the calls may change.
    std::vector<WSceneObject*> targets;
    std::vector<WSceneObject*> arguments;
};

}  // namespace zelto
