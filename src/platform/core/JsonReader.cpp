/*
 * Parses JSON text into a tree of shared handles. The parser calls an event method for each piece;
 * `Put` stores a value in the innermost container of `open`, or as `root` when none is open.
 * `Open` and `Close` keep that stack in step with the brackets. An event that returns false ends
 * the parse, and `TryParse` then hands out `error` and `errorAt` instead of `root`.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/JsonValue.h"

namespace zelto {

/// Builds a `Json` from the parser's events.
class JsonReader final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Put(nullptr); }
    bool boolean(bool truth) override { return Put(truth); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override {
        // A number above the signed 64-bit range becomes a double, which may round it, rather than
        // wrapping to a negative.
        return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(text); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json()); }
    bool key(std::string& name) override {
        // Held until the value's event. A nested object is stored under it by `Open` before its
        // own keys overwrite it.
        nextKey = name;
        return true;
    }
    bool end_object() override {
        // Must come before `Close`, which takes the object off the stack.
        MergeRepeatedKeys(*open.back().Get<JsonMembers>());
        return Close();
    }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& failure) override {
        errorAt = position;
        // What the parser last read is left out: it may be a secret.
        const std::string_view message = failure.what();
        // Starts after the bracketed identifier that the library puts in front. If "; last read"
        // is absent, the length is larger than the rest and `substr` takes all of it.
        const std::size_t start = message.find("] ") + 2;
        error = message.substr(start, message.find("; last read") - start);
        return false;
    }

    Json root = Json::Missing();
    std::string error;
    std::size_t errorAt = 0;

private:
    static constexpr std::size_t kFewMembers = 16;

    // `Set` searches all members for the key, which would take quadratic time in a large object.
    // From 16 members on, values are appended unsearched, and `MergeRepeatedKeys` sorts out
    // repeats when the object ends.
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (auto* members = open.back().Get<JsonMembers>()) {
            if (members->size() < kFewMembers) {
                open.back().Set(nextKey, std::move(value));
            } else {
                members->emplace_back(nextKey, std::move(value));
            }
        } else {
            open.back().Add(std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // The stack holds the containers around the new one, so 256 levels pass and the 257th is
        // refused.
        if (open.size() >= Json::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        // Stored in its parent while still empty; the handle on the stack shares the value, so
        // what is added later shows up there too. Pushing first would put the container into
        // itself.
        Put(container);
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    /// Does for a large object, in linear time, what `Set` does for a small one: the last value, in the first place.
    static void MergeRepeatedKeys(JsonMembers& members) {
        // Up to this size every member went through `Set`, so no key repeats.
        if (members.size() <= kFewMembers) return;
        JsonMembers merged;
        // The keys are views into `members`, which must stay untouched until `merged` replaces it.
        std::unordered_map<std::string_view, std::size_t> places;
        for (const auto& [key, value] : members) {
            const auto [place, isNew] = places.emplace(key, merged.size());
            if (isNew) {
                merged.emplace_back(key, value);
            } else {
                // With a: 1, b: 2, a: 3 the result is a: 3, b: 2.
                merged[place->second].second = value;
            }
        }
        members = std::move(merged);
    }

    std::vector<Json> open;
    std::string nextKey;
};

std::optional<Json> Json::TryParse(std::string_view text, std::string* error, std::size_t* errorAt) {
    JsonReader reader;
    if (nlohmann::json::sax_parse(text, &reader)) return reader.root;
    if (error) *error = reader.error;
    if (errorAt) *errorAt = reader.errorAt;
    return std::nullopt;
}

Json Json::Parse(std::string_view text) {
    // The fallback is a real object, not a missing value.
    return TryParse(text).value_or(Json());
}

}  // namespace zelto
