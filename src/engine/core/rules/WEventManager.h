#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/rules/RuleEvaluator.h"
#include "engine/core/rules/WEventSentence.h"
#include "platform/scene/Component.h"

namespace zelto {

/// The scene's rules. In each frame of a run it ticks every object, evaluates the rules, and ticks the objects again.
/// A rule that is added or deleted meanwhile counts from the next frame.
class WEventManager final : public Component {
public:
    using Sentences = std::vector<WEventSentencePtr>;
    enum class Renaming { NameAndCategory, CategoryOnly };

    /// Null in a scene that runs no game.
    static WEventManager* GetInstance();

    /// In the order of evaluation.
    const Sentences& Events();
    /// Counts without tidying the list, as `Events` does.
    std::size_t EventCount() const { return events.size() - deletedCount; }
    /// The rules in which `object` is a target or an argument, in order.
    Sentences EventsWithObject(const WObject& object);
    WEventSentencePtr GetSentenceByName(std::string_view name);
    /// The keys that conditions ask about, once for each condition.
    std::vector<KeyCode> EventKeys();

    /// The rule's targets and arguments must be final by now.
    void AddNewEventSentence(WEventSentencePtr sentence);
    void RemoveEventSentence(WEventSentence& sentence);
    void ClearEvents();
    /// Appends the rules of an "Events" array. Throws `ProjectError`.
    void DeserializeEvents(const Json& records);
    Json SerializeEvents();

    /// Settles which rules take part in the run that starts.
    void ValidateSentencesForRuntime();
    /// Whether a rule restarts the scene. Those go first during a run, so that the rest see the new run begin.
    bool NeedHack();
    void HackEventsOrder();
    void HackRestoreOrder();

    /// Deletes the whole rules that mention `object`.
    void DeleteEventWithObject(const WObject& object);
    /// These delete only the phrases concerned.
    void DeleteSentencesWithObject(const WObject& object);
    void DeleteEventPhrasesWithBehavior(const WObject& object, WName behaviorName);
    void DeleteGroupEventPhrases(WName className);
    void RenameGroupEventPhrases(WName oldName, const std::string& newName);
    /// Renames the phrases on `object` that have `oldName` as both behaviour name and category.
    void RenameBehaviorPhrases(const WObject& object, std::string_view oldName, const std::string& newName,
                               Renaming renaming = Renaming::NameAndCategory);

private:
    void OnCreate() override;
    void EvaluateFrame();
    void ReplaceEvents(Sentences rules);
    void Index(const WEventSentencePtr& sentence);

    /// Holds `deletedCount` rules that are no longer listed, until `Events` is next asked for.
    Sentences events;
    std::size_t deletedCount = 0;
    /// What the frame evaluates.
    Sentences sentences;
    bool sentencesAreStale = false;
    /// The order before the restart rules were brought forward.
    Sentences tempEvents;

    /// For each object, at least the rules that mention it. It is rebuilt once it is mostly deleted rules.
    std::unordered_map<const WObject*, Sentences> mentions;
    std::size_t deletedSinceIndexing = 0;

    RuleEvaluator evaluator;
};

}  // namespace zelto
