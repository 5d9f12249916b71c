/*
 * Runs the blocks of a rule in order over a stack of truth values: conditions push, logical
 * operators join or take values, and actions look at the top without taking it. A condition on a
 * whole class also leaves its answers, call by call, in `resultLists`, from which a later action
 * can form the selected set. Objects for which such a condition holds join the affected set at
 * once. `Evaluate` has to come first, as it sets `environment` and clears what the previous rule
 * left. A `Caller` carries the phrase through its calls.
 */
#include "engine/core/rules/RuleEvaluator.h"

#include <algorithm>

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WBehavior.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/rules/WEventBlockBoolExp.h"
#include "engine/core/rules/WEventBlockLogicalOp.h"

namespace zelto {

namespace {

using LogicalOperator = WEventBlockLogicalOp::LogicalOperator;

/// Asks the processor for the members that a walk reaches next: a large class does not fit its near caches. The
/// record of a member comes with the walk; its behaviour is asked for first, and then its node and object.
void FetchAhead(const std::vector<ClassMember>& walk, std::size_t current) {
    // With 20 members, step 0 asks for the behaviour of member 12 and for the node and object of
    // member 6; from step 8 on, 8 + 12 reaches the end and nothing more is asked for. The
    // behaviour is requested six steps earlier because `GetNode` is called on it.
    constexpr std::size_t kStep = 6;
    if (current + 2 * kStep >= walk.size()) return;
    const auto fetch = [](const void* object) {
        constexpr std::size_t kCacheLine = 64;
        __builtin_prefetch(object);
        __builtin_prefetch(static_cast<const char*>(object) + kCacheLine);
    };
    if (const WBehavior* farther = walk[current + 2 * kStep].first) fetch(farther);
    const ClassMember& nearer = walk[current + kStep];
    if (nearer.first) fetch(&nearer.first->GetNode());
    fetch(nearer.object);
}

}  // namespace

/// Calls a phrase's method, looking it up once for all the behaviours of one class.
class RuleEvaluator::Caller {
public:
    explicit Caller(const WEventBlockPhrase& phrase) : phrase(phrase) {}

    WBehavior* BehaviorOf(const WObject& target) const { return target.GetBehaviorByName(phrase.behaviorName.Key()); }

    /// Nothing unless the phrase is a condition and the method answers a truth value.
    std::optional<bool> Call(WBehavior& behavior, const WValue& argument) {
        return Call(behavior, behavior.Class(), argument);
    }
    /// The same for a behaviour whose class is known already.
    std::optional<bool> Call(WBehavior& behavior, const BehaviorClass& behaviorClass, const WValue& argument) {
        // A class that lacks the method is remembered too, with a null `method`, so the search is
        // not repeated for the next behaviour of that class.
        if (&behaviorClass != knownClass) {
            knownClass = &behaviorClass;
            method = knownClass->FindMethod(phrase.methodName.Key());
        }
        if (!method) [[unlikely]]
            return CallUnregistered(behavior, argument);
        const bool result = behavior.Invoke(*method, argument);
        // Both the method and the phrase must be conditions; otherwise the call has been made, but
        // its answer is dropped.
        return method->isCondition && phrase.IsCondition() ? std::optional(result) : std::nullopt;
    }

    const WEventBlockPhrase& phrase;

private:
    std::optional<bool> CallUnregistered(WBehavior& behavior, const WValue& argument) const {
        const WValue result = behavior.InvokeMethod(phrase.methodName.Key(), argument);
        if (result.IsNone() || !phrase.IsCondition()) return std::nullopt;
        // Equality tells kinds apart, so an answer of int 1 or text "true" counts as false, while
        // none counts as no answer.
        return result == WValue(true);
    }

    const BehaviorClass* knownClass = nullptr;
    const ActionInfo* method = nullptr;
};

void RuleEvaluator::Evaluate(const WEventSentence& rule, WBaseEnviromentManager& scene) {
    environment = &scene;
    affectedObjectGroups.Reset();
    selectedObjectGroups.Reset();
    values.clear();
    resultListCount = 0;

    const auto blocks = rule.GetBlocks();
    // Take the blocks A, B, And, X, Else, Y with A true and B false. The stack gets 1, then 0, and
    // And joins them to 0, so action X is skipped. Else takes the 0 and lets the rule go on, and Y
    // runs because the stack is empty.
    for (const auto& block : *blocks) {
        if (const auto* phrase = block->As<WEventBlockPhrase>()) {
            phrase->IsCondition() ? RunCondition(*phrase) : RunActionIfDue(*phrase);
        } else if (const auto* logic = block->As<WEventBlockLogicalOp>()) {
            if (!ApplyLogic(*logic)) return;
        } else if (const auto* comparison = block->As<WEventBlockBoolExp>()) {
            values.push_back(comparison->CalculateBoolExpression());
        }
    }
}

// The stack must not be empty, as `back` is undefined then.
bool RuleEvaluator::PopValue() {
    const bool value = values.back();
    values.pop_back();
    return value;
}

bool RuleEvaluator::ApplyLogic(const WEventBlockLogicalOp& logic) {
    // With no value before it, an operator of any kind ends the rule.
    if (values.empty()) return false;
    const bool last = PopValue();
    if (logic.logicalOperator == LogicalOperator::Else) return !last;

    // A lone value goes back as it was. Otherwise the earlier value is taken before the joined one
    // is pushed, so the stack shrinks by one.
    values.push_back(values.empty() ? last : logic.CalculateLogicalOperation(last, PopValue()));
    // The answers of the last two class conditions are joined by position: And over [1, 0, 1] and
    // [1, 1, 0] leaves [1, 0, 0]. The swap puts the result in the lower slot, and the upper one
    // becomes spare with its memory.
    if (resultListCount >= 2) {
        Results& top = resultLists[--resultListCount];
        Results& below = resultLists[resultListCount - 1];
        for (std::size_t i = 0; i < std::min(top.size(), below.size()); ++i) {
            top[i] = logic.CalculateLogicalOperation(top[i], below[i]);
        }
        below.swap(top);
    }
    return true;
}

void RuleEvaluator::RunCondition(const WEventBlockPhrase& phrase) {
    RunAction(phrase);
    // One call that holds is enough; a condition without any answers is false.
    values.push_back(std::find(results.begin(), results.end(), true) != results.end());
    if (!phrase.groupEvent) return;
    if (resultListCount == resultLists.size()) resultLists.emplace_back();
    resultLists[resultListCount++] = results;
}

void RuleEvaluator::RunActionIfDue(const WEventBlockPhrase& phrase) {
    // The value stays on the stack, so it decides the following actions too. With no value there,
    // the action runs.
    if (!values.empty() && !values.back()) return;
    // Each selection formed uses up one result list. When none is left, the selection formed
    // earlier in the rule stays in use.
    if ((phrase.affectedSelectionEvent || phrase.parameterSelectionGroup) && resultListCount > 0) FormSelection(phrase);
    RunAction(phrase);
}

void RuleEvaluator::FormSelection(const WEventBlockPhrase& phrase) {
    selectedObjectGroups.Reset();
    const Results& picks = resultLists[--resultListCount];
    std::size_t next = 0;
    for (WSceneObject* member : environment->GetObjectClass(phrase.groupName.Key())) {
        if (next == picks.size()) break;
        // Only members in play take an answer. With A and C in play, B not, and picks [0, 1], A
        // reads 0, B is passed over and C reads 1, so C alone is selected.
        if (member->IsInPlay() && picks[next++]) selectedObjectGroups.Add(phrase.groupName.Key(), *member);
    }
}

void RuleEvaluator::RunAction(const WEventBlockPhrase& phrase) {
    results.clear();
    Caller caller(phrase);
    if (phrase.groupEvent) {
        RunOnClass(caller);
    } else if (phrase.affectedObjectEvent) {
        RunOnSet(caller, affectedObjectGroups);
    } else if (phrase.affectedSelectionEvent) {
        RunOnSet(caller, selectedObjectGroups);
    } else {
        RunOnObject(caller);
    }
}

void RuleEvaluator::RunOnClass(Caller& caller) {
    const WEventBlockPhrase& phrase = caller.phrase;
    const auto objectClass = environment->ObjectClasses().Find(phrase.groupName.Key());
    if (!objectClass) return;

    // The walk sees members come and go, but takes no more steps than there were members: clones join as it runs.
    // A call may change the records, so each is copied before it.
    const auto& walk = objectClass->Walk();
    const WValue& argument = phrase.Argument();
    const WName behaviorName = phrase.behaviorName.Key();
    for (std::size_t i = 0, steps = walk.size(); i < steps && i < walk.size(); ++i) {
        FetchAhead(walk, i);
        const ClassMember member = walk[i];
        if (!member.inPlay) continue;
        // The record already carries the name and class of the first behaviour, which spares both
        // lookups when the phrase asks for that one.
        const bool callsFirst = member.first && member.firstName == behaviorName;
        WBehavior* behavior = callsFirst ? member.first : caller.BehaviorOf(*member.object);
        if (!behavior) continue;
        if (phrase.parameterGroupEvent) {
            CallWithEach(caller, *behavior, member.object);
        } else if (const auto holds = callsFirst ? caller.Call(*behavior, *member.firstClass, argument)
                                                 : caller.Call(*behavior, argument)) {
            results.push_back(*holds);
            if (*holds) affectedObjectGroups.Add(phrase.groupName.Key(), *member.object);
        }
    }
}

// A condition asked here adds to `results` but does not change the sets, since `CallOnce` picks
// nothing.
void RuleEvaluator::RunOnSet(Caller& caller, const ObjectSets& sets) {
    const auto picked = sets.Get(caller.phrase.groupName.Key());
    targets.assign(picked.begin(), picked.end());
    for (const WSceneObject* target : targets) {
        if (WBehavior* behavior = caller.BehaviorOf(*target)) CallOnce(caller, *behavior);
    }
}

void RuleEvaluator::RunOnObject(Caller& caller) {
    const WObject* target = caller.phrase.subscribedObject.Get();
    WBehavior* behavior = target ? caller.BehaviorOf(*target) : nullptr;
    if (!behavior) return;
    // With no class member to pass on, only the arguments for which the condition holds become
    // affected.
    caller.phrase.parameterGroupEvent ? CallWithEach(caller, *behavior, nullptr) : CallOnce(caller, *behavior);
}

void RuleEvaluator::CallWithEach(Caller& caller, WBehavior& behavior, WSceneObject* member) {
    const WEventBlockPhrase& phrase = caller.phrase;
    const auto candidates = environment->GetObjectClass(phrase.parameterGroupName.Key());
    arguments.assign(candidates.begin(), candidates.end());
    for (WSceneObject* argument : arguments) {
        // An earlier call may have ended the behaviour; the remaining arguments are then left out.
        if (!behavior.IsAlive()) return;
        const bool holds = caller.Call(behavior, WValue(argument)).value_or(false);
        // A missing answer counts as false here, so a condition leaves one entry per call: three
        // arguments of which the second holds give [0, 1, 0].
        if (phrase.IsCondition()) results.push_back(holds);
        if (!holds) continue;
        // This repeats for every argument that holds, and `Add` ignores the repeats.
        if (member) affectedObjectGroups.Add(phrase.groupName.Key(), *member);
        affectedObjectGroups.Add(phrase.parameterGroupName.Key(), *argument);
    }
}

void RuleEvaluator::CallOnce(Caller& caller, WBehavior& behavior) {
    const WEventBlockPhrase& phrase = caller.phrase;
    std::optional<bool> holds;
    if (phrase.parameterAffectedGroup || phrase.parameterSelectionGroup) {
        const ObjectSets& sets = phrase.parameterAffectedGroup ? affectedObjectGroups : selectedObjectGroups;
        const auto picked = sets.Get(phrase.parameterGroupName.Key());
        // When nothing has been picked, no call is made and `results` gets no entry.
        if (!picked.empty()) holds = caller.Call(behavior, WValue(picked.front()));
    } else {
        holds = caller.Call(behavior, phrase.Argument());
    }
    if (holds) results.push_back(*holds);
}

}  // namespace zelto
