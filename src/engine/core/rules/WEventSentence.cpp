/*
 * Holds one rule as two block lists, and reads, writes, copies and edits them. Walks over both
 * lists go through `GetBlocks`, which joins them once and keeps the result in `concat` until an
 * edit drops it. The joined list is immutable and shared, so a walk that is under way keeps its
 * own snapshot while the rule changes. Validity is not tracked by edits: it stays as the last
 * `ValidateForRuntime` left it.
 */
#include "engine/core/rules/WEventSentence.h"

#include <algorithm>

#include "engine/core/rules/WEventBlockLogicalOp.h"
#include "platform/core/Json.h"

namespace zelto {
namespace {

using Blocks = WEventSentence::Blocks;

// A position past the end counts as no logic, so callers can ask about the neighbour of the last
// block.
bool IsLogic(const Blocks& blocks, std::size_t position) {
    return position < blocks.size() && blocks[position]->As<WEventBlockLogicalOp>();
}

bool Matches(const WEventBlockPtr& block, const WEventSentence::PhraseTest& test) {
    const auto* phrase = block->As<WEventBlockPhrase>();
    return phrase && test(*phrase);
}

/// False when one of the records is of a type that the list cannot hold.
bool ReadBlocks(const Json& records, bool allowLogic, Blocks& blocks) {
    for (const Json& record : records.Items()) {
        if (record.IsNull()) continue;
        const std::string type = record["Type"].AsString();
        if (type == "ActionBlock") {
            blocks.push_back(WEventBlockPhrase::FromJSON(record));
        } else if (type == "LogicBlock" && allowLogic) {
            blocks.push_back(WEventBlockLogicalOp::FromJSON(record));
        } else {
            // Blocks read so far stay in `blocks`; `FromJSON` then discards the whole rule. A
            // logic block among the actions ends up here too.
            return false;
        }
    }
    return true;
}

std::optional<Json> WriteBlocks(const Blocks& blocks) {
    Json records = Json::Array();
    for (const auto& block : blocks) {
        if (const auto* phrase = block->As<WEventBlockPhrase>()) {
            records.Add(phrase->ToJSON());
        } else if (const auto* logic = block->As<WEventBlockLogicalOp>()) {
            records.Add(logic->ToJSON());
        } else {
            return std::nullopt;
        }
    }
    return records;
}

// Compares pointers, so an equal copy of the block is not found. A block that is absent changes
// nothing.
void RemoveFirst(Blocks& blocks, const WEventBlockPtr& block) {
    if (const auto found = std::find(blocks.begin(), blocks.end(), block); found != blocks.end()) blocks.erase(found);
}

}  // namespace

WEventSentencePtr WEventSentence::FromJSON(const Json& record) {
    auto sentence = std::make_shared<WEventSentence>();
    if (!ReadBlocks(record["Conditions"], true, sentence->conditions)) return nullptr;
    if (!ReadBlocks(record["Actions"], false, sentence->actions)) return nullptr;
    sentence->name = record["name"].AsString();
    sentence->isHidden = record["hidden"].AsBool();
    return sentence;
}

// `IsActive` is not written, so a rule that is read back starts active.
Json WEventSentence::ToJSON() const {
    const auto conditionRecords = WriteBlocks(conditions);
    const auto actionRecords = WriteBlocks(actions);
    if (!conditionRecords || !actionRecords) return nullptr;
    return Json::Object(
        {{"name", name}, {"hidden", isHidden}, {"Conditions", *conditionRecords}, {"Actions", *actionRecords}});
}

WEventSentencePtr WEventSentence::Copy() const {
    auto copy = std::make_shared<WEventSentence>(*this);
    // The member-wise copy still shares its blocks with the original, so each is replaced by its
    // own copy.
    for (auto& block : copy->conditions) block = block->Copy();
    for (auto& block : copy->actions) block = block->Copy();
    // The inherited list would still point to the original's blocks.
    copy->concat = nullptr;
    // The copy is in no list until it is added, and deleting it before that must not be counted.
    copy->isListed = false;
    return copy;
}

std::shared_ptr<const Blocks> WEventSentence::GetBlocks() const {
    if (!concat) {
        Blocks blocks = conditions;
        blocks.insert(blocks.end(), actions.begin(), actions.end());
        concat = std::make_shared<const Blocks>(std::move(blocks));
    }
    return concat;
}

void WEventSentence::AddCondition(WEventBlockPtr block) {
    conditions.push_back(std::move(block));
    concat = nullptr;
}

void WEventSentence::AddAction(WEventBlockPtr block) {
    actions.push_back(std::move(block));
    concat = nullptr;
}

void WEventSentence::RemoveCondition(const WEventBlockPtr& block) {
    RemoveFirst(conditions, block);
    concat = nullptr;
}

void WEventSentence::RemoveAction(const WEventBlockPtr& block) {
    RemoveFirst(actions, block);
    concat = nullptr;
}

void WEventSentence::RemovePhrases(const PhraseTest& test) {
    const auto matches = [&](const WEventBlockPtr& block) { return Matches(block, test); };
    // The sum makes both lists get searched, where `||` would stop after a hit in the conditions.
    if (std::erase_if(conditions, matches) + std::erase_if(actions, matches) > 0) concat = nullptr;
}

// In A, B, And, C, Or, removing B takes the And after it and leaves A, C, Or. Removing A finds no
// logic block next to it and leaves B, And, C, Or; the second step then drops the And, which gives
// B, C, Or.
void WEventSentence::RemovePhrasesWithTheirLogic(const PhraseTest& test) {
    const std::size_t count = conditions.size();
    // Going backwards, an erasure shifts only blocks that were already visited.
    for (std::size_t position = count; position-- > 0;) {
        if (!Matches(conditions[position], test)) continue;
        const auto first = conditions.begin() + static_cast<std::ptrdiff_t>(position);
        conditions.erase(first, first + (IsLogic(conditions, position + 1) ? 2 : 1));
    }
    if (conditions.size() != count) {
        // A logic block in first or second place has fewer than two conditions before it to join.
        if (IsLogic(conditions, 0)) conditions.erase(conditions.begin());
        if (IsLogic(conditions, 1)) conditions.erase(conditions.begin() + 1);
        concat = nullptr;
    }
    // No matching condition is left by now, so this deals with the actions.
    RemovePhrases(test);
}

void WEventSentence::ForEachPhrase(const std::function<void(WEventBlockPhrase&)>& visit) const {
    // Holding the pointer keeps the list alive even if `visit` edits the rule and drops `concat`.
    const auto blocks = GetBlocks();
    for (const auto& block : *blocks) {
        if (auto* phrase = block->As<WEventBlockPhrase>()) visit(*phrase);
    }
}

bool WEventSentence::AnyPhrase(const PhraseTest& test) const {
    const auto blocks = GetBlocks();
    return std::any_of(blocks->begin(), blocks->end(), [&](const auto& block) { return Matches(block, test); });
}

void WEventSentence::ValidateForRuntime() {
    const auto blocks = GetBlocks();
    // One invalid block, logic blocks included, keeps the whole rule out of the run. A rule
    // without blocks passes.
    isValidForRuntime = std::all_of(blocks->begin(), blocks->end(), [](const auto& block) { return block->IsValid(); });
}

}  // namespace zelto
