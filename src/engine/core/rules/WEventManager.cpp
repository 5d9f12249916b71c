/*
 * Keeps the scene's rules in order and runs them once a frame, between the two tick walks over the
 * objects. Edits go to `events`, while a frame walks `sentences`, a copy that is refreshed in a
 * frame that finds `sentencesAreStale` set. Deleting a rule just flags and counts it; `Events`
 * sweeps flagged rules out when the list is next asked for. `mentions` finds the rules of one
 * object without a full walk, and may hold outdated entries, which `EventsWithObject` filters out.
 * `ValidateSentencesForRuntime` has to come before the run, since rules not marked valid are
 * skipped.
 */
#include "engine/core/rules/WEventManager.h"

#include <algorithm>

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/parameters/WGlobalBehavior.h"
#include "engine/core/protocol/ProjectError.h"
#include "platform/core/Services.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

// Looks at the actions alone, and an invalid restart phrase does not count.
bool RestartsScene(const WEventSentencePtr& sentence) {
    return std::any_of(sentence->Actions().begin(), sentence->Actions().end(), [](const WEventBlockPtr& block) {
        const auto* phrase = block->As<WEventBlockPhrase>();
        return phrase && phrase->methodName == "RestartScene" && phrase->IsValid();
    });
}

// The cast gives null for a link that is absent or of another type, so such phrases do not match.
bool TakesGlobalParameter(const WEventBlockPhrase& phrase, WName name) {
    const auto* parameter = dynamic_cast<const WGlobalBehavior*>(phrase.Argument().Link());
    return parameter && parameter->HasName(name);
}

}  // namespace

WEventManager* WEventManager::GetInstance() {
    const auto* environment = WBaseEnviromentManager::GetInstance();
    return environment ? &environment->EventManager() : nullptr;
}

void WEventManager::OnCreate() {
    Service<FramePhases>().rules.Subscribe(this, &WEventManager::EvaluateFrame);
}

void WEventManager::EvaluateFrame() {
    WBaseEnviromentManager* environment = WBaseEnviromentManager::GetInstance();
    if (!environment || !environment->IsRunning() || environment->IsPaused()) return;

    // What these walks call may change the lists: the rules go by position, the objects by their order.
    const ObjectList& objects = environment->Listed();
    environment->Clock().BeginPass(Time::Delta());
    objects.ForEachTicking([](WObject& object) { object.EventManagerTick(); });

    // This comes after the first ticks, so what they add or delete already counts in this frame.
    // Changes made by the rules themselves or by the late ticks wait for the next one.
    if (std::exchange(sentencesAreStale, false)) sentences = Events();
    // The copy shares ownership, so a rule that an earlier one deletes stays alive and still gets
    // its turn in this frame.
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const WEventSentence& rule = *sentences[i];
        if (rule.IsValidForRuntime() && rule.IsActive) Contain([&] { evaluator.Evaluate(rule, *environment); });
    }

    objects.ForEachTicking([](WObject& object) { object.EventManagerLateTick(); });
    environment->Clock().EndPass();
}

// Returns the list itself, so a caller that adds rules, or asks again after a deletion, must not
// still be walking it. Deleting alone is fine during a walk, because it leaves the vector
// untouched until the next call.
const WEventManager::Sentences& WEventManager::Events() {
    if (deletedCount == 0) return events;
    std::erase_if(events, [](const WEventSentencePtr& sentence) { return !sentence->isListed; });
    deletedSinceIndexing += std::exchange(deletedCount, 0);
    // Rebuilds the index once more rules were deleted than remain: of 10 rules, deleting 5 keeps
    // it (5 > 5 fails), deleting 6 rebuilds it (6 > 4). The list is passed by value, so clearing
    // `events` inside does not empty the argument.
    if (deletedSinceIndexing > events.size()) ReplaceEvents(events);
    return events;
}

// Entries that are deleted or no longer mention the object are dropped from the index here, so
// later calls need not test them again. The result is a copy, which callers can walk while they
// edit or delete the rules.
WEventManager::Sentences WEventManager::EventsWithObject(const WObject& object) {
    const auto indexed = mentions.find(&object);
    if (indexed == mentions.end()) return {};
    std::erase_if(indexed->second, [&](const WEventSentencePtr& sentence) {
        return !sentence->isListed || !sentence->AnyPhrase([&](const auto& phrase) { return phrase.Mentions(object); });
    });
    return indexed->second;
}

WEventSentencePtr WEventManager::GetSentenceByName(std::string_view name) {
    for (const auto& sentence : Events()) {
        if (sentence->name == name) return sentence;
    }
    return nullptr;
}

// A key that two conditions name appears twice. Keys in actions are left out.
std::vector<KeyCode> WEventManager::EventKeys() {
    std::vector<KeyCode> eventKeys;
    for (const auto& sentence : Events()) {
        for (const auto& block : sentence->Conditions()) {
            const auto* phrase = block->As<WEventBlockPhrase>();
            if (const auto* key = phrase ? phrase->Argument().If<KeyCode>() : nullptr) eventKeys.push_back(*key);
        }
    }
    return eventKeys;
}

void WEventManager::AddNewEventSentence(WEventSentencePtr sentence) {
    sentence->isListed = true;
    // Has to precede the move below, which leaves `sentence` null.
    Index(sentence);
    events.push_back(std::move(sentence));
    sentencesAreStale = true;
}

void WEventManager::Index(const WEventSentencePtr& sentence) {
    sentence->ForEachPhrase([&](const WEventBlockPhrase& phrase) {
        for (const WObject* object : {phrase.subscribedObject.Get(), phrase.Argument().Object()}) {
            if (!object) continue;
            Sentences& rules = mentions[object];
            // All phrases of a rule are indexed in one go, so comparing with the last entry is
            // enough to avoid repeats: three phrases on one object give one entry.
            if (rules.empty() || rules.back() != sentence) rules.push_back(sentence);
        }
    });
}

void WEventManager::RemoveEventSentence(WEventSentence& sentence) {
    // A second deletion, or one of a rule that was not listed, stops here. Otherwise
    // `deletedCount` would exceed the flagged rules in `events`, and `EventCount` would be too
    // low.
    if (!std::exchange(sentence.isListed, false)) return;
    ++deletedCount;
    sentencesAreStale = true;
}

void WEventManager::ReplaceEvents(Sentences rules) {
    // Rules missing from the new list must end up unlisted; those that return are flagged again by
    // `AddNewEventSentence`.
    for (const auto& sentence : events) sentence->isListed = false;
    events.clear();
    mentions.clear();
    deletedCount = deletedSinceIndexing = 0;
    sentencesAreStale = true;
    for (auto& sentence : rules) AddNewEventSentence(std::move(sentence));
}

void WEventManager::ClearEvents() {
    ReplaceEvents({});
    // Without this, `HackRestoreOrder` could bring the cleared rules back.
    tempEvents.clear();
}

void WEventManager::DeserializeEvents(const Json& records) {
    int number = 0;
    for (const Json& record : records.Items()) {
        // The number counts from 1 and includes skipped records, so the label matches the place in
        // the array.
        auto sentence = ReadingRecord("rule", fmt::format("#{} {}", ++number, record["name"].AsString()),
                                      [&] { return WEventSentence::FromJSON(record); });
        if (sentence) AddNewEventSentence(std::move(sentence));
    }
}

Json WEventManager::SerializeEvents() {
    Json records = Json::Array();
    for (const auto& sentence : Events()) records.Add(sentence->ToJSON());
    return records;
}

void WEventManager::ValidateSentencesForRuntime() {
    sentences = Events();
    for (const auto& sentence : sentences) sentence->ValidateForRuntime();
}

bool WEventManager::NeedHack() {
    const Sentences& rules = Events();
    return std::any_of(rules.begin(), rules.end(), RestartsScene);
}

void WEventManager::HackEventsOrder() {
    if (!NeedHack()) return;
    tempEvents = Events();
    Sentences reordered = tempEvents;
    auto front = reordered.begin();
    for (auto& sentence : reordered) {
        // Each restart rule trades places with the first one not yet brought forward. A, R1, B, R2
        // becomes R1, A, B, R2 and then R1, R2, B, A: the restart rules keep their order, the
        // displaced ones may not, hence the saved copy.
        if (RestartsScene(sentence)) std::swap(sentence, *front++);
    }
    ReplaceEvents(std::move(reordered));
}

void WEventManager::HackRestoreOrder() {
    if (!tempEvents.empty() && NeedHack()) ReplaceEvents(tempEvents);
}

void WEventManager::DeleteEventWithObject(const WObject& object) {
    for (const auto& sentence : EventsWithObject(object)) RemoveEventSentence(*sentence);
    // The key is a bare address, which a later object might reuse.
    mentions.erase(&object);
}

void WEventManager::DeleteSentencesWithObject(const WObject& object) {
    for (const auto& sentence : EventsWithObject(object)) {
        sentence->RemovePhrasesWithTheirLogic([&](const WEventBlockPhrase& phrase) { return phrase.Mentions(object); });
    }
}

void WEventManager::DeleteEventPhrasesWithBehavior(const WObject& object, WName behaviorName) {
    const auto* sceneObject = dynamic_cast<const WSceneObject*>(&object);
    const WName className = sceneObject ? WName(sceneObject->Class()) : WName();
    const auto concernsBehavior = [&](const WEventBlockPhrase& phrase) {
        // An object without a class name is matched by direct mention alone.
        const bool onObject = phrase.Mentions(object) || (!className.IsEmpty() && phrase.AddressesClass(className));
        return (onObject && phrase.behaviorName == behaviorName) || TakesGlobalParameter(phrase, behaviorName);
    };
    // Walks all rules, because the index knows objects but not class names or global parameters.
    for (const auto& sentence : Events()) sentence->RemovePhrases(concernsBehavior);
}

void WEventManager::DeleteGroupEventPhrases(WName className) {
    for (const auto& sentence : Events()) {
        sentence->RemovePhrasesWithTheirLogic([&](const auto& phrase) { return phrase.AddressesClass(className); });
    }
}

void WEventManager::RenameGroupEventPhrases(WName oldName, const std::string& newName) {
    for (const auto& sentence : Events()) {
        sentence->ForEachPhrase([&](WEventBlockPhrase& phrase) {
            if (phrase.groupName == oldName) phrase.groupName = newName;
            if (phrase.parameterGroupName == oldName) phrase.parameterGroupName = newName;
        });
    }
}

void WEventManager::RenameBehaviorPhrases(const WObject& object, std::string_view oldName, const std::string& newName,
                                          Renaming renaming) {
    for (const auto& sentence : EventsWithObject(object)) {
        sentence->ForEachPhrase([&](WEventBlockPhrase& phrase) {
            // The object may be just an argument in these rules, so the phrase's own target is
            // checked as well.
            if (phrase.subscribedObject != &object || phrase.behaviorName != WName(oldName)) return;
            if (phrase.categoryName != oldName) return;
            if (renaming == Renaming::NameAndCategory) phrase.behaviorName = newName;
            phrase.categoryName = newName;
        });
    }
}

}  // namespace zelto
