#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/rules/WEventBlockPhrase.h"

namespace zelto {

class WEventSentence;
using WEventSentencePtr = std::shared_ptr<WEventSentence>;

/// An event rule: conditions in postfix order (A, B, And, C, Or), then actions.
class WEventSentence {
public:
    using Blocks = std::vector<WEventBlockPtr>;
    using PhraseTest = std::function<bool(const WEventBlockPhrase&)>;

    /// Null for a record with a block of an unknown "Type". Throws `ProjectError` for an unreadable block.
    static WEventSentencePtr FromJSON(const Json& record);
    /// Null when it holds a block that has no stored form.
    Json ToJSON() const;
    /// With copies of the blocks, and as valid as this one.
    WEventSentencePtr Copy() const;

    const Blocks& Conditions() const { return conditions; }
    const Blocks& Actions() const { return actions; }
    /// The conditions and then the actions. Editing the rule leaves a list that was handed out as it is.
    std::shared_ptr<const Blocks> GetBlocks() const;

    void AddCondition(WEventBlockPtr block);
    void AddAction(WEventBlockPtr block);
    void RemoveCondition(const WEventBlockPtr& block);
    void RemoveAction(const WEventBlockPtr& block);
    void RemovePhrases(const PhraseTest& test);
    /// Also removes the logic blocks that joined the removed conditions.
    void RemovePhrasesWithTheirLogic(const PhraseTest& test);

    void ForEachPhrase(const std::function<void(WEventBlockPhrase&)>& visit) const;
    bool AnyPhrase(const PhraseTest& test) const;

    void ValidateForRuntime();
    bool IsValidForRuntime() const { return isValidForRuntime; }

    std::string name;
    bool isHidden = false;
    bool IsActive = true;

private:
    friend class WEventManager;

    Blocks conditions;
    Blocks actions;
    /// Made on demand, and dropped by every edit.
    mutable std::shared_ptr<const Blocks> concat;
    bool isValidForRuntime = false;
    /// False once it is deleted from the scene's rules.
    bool isListed = false;
};

}  // namespace zelto
