#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelto {

/// A handle to a JSON value whose members keep their order.
///
/// Reading never fails: what is missing, null or of another kind reads as "", 0, false or no items, so
/// `reply["user"]["coins"].AsInt()` is always safe. Copies share the value: a child outlives its root, and editing it
/// edits the parent. `Clone` makes an independent copy.
class Json {
public:
    enum class Kind { Missing, Null, Bool, Integer, Real, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    /// Text that nests deeper than this does not parse.
    static constexpr int kMaxDepth = 256;

    /// A new empty object.
    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(FromBool(value)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(FromInteger(static_cast<std::int64_t>(value))) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    Json(const Json&) = default;
    Json(Json&&) noexcept = default;
    // Only for named handles: `json["key"] = 1` would change nothing, so it does not compile. Use `Set`.
    Json& operator=(const Json&) & = default;
    Json& operator=(Json&&) & noexcept = default;

    /// `Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}})`
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    /// An array of the elements of a container.
    template <class Range>
    static Json ArrayOf(const Range& values) {
        Json array = Array();
        for (const auto& value : values) array.Add(value);
        return array;
    }

    /// Unparsable text gives an empty object.
    static Json Parse(std::string_view text);
    /// Nothing for unparsable text; then `error`, if given, says where and why, and `errorAt` how many bytes the reader
    /// had read with the one it stopped at (0 when it stopped for the depth).
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr,
                                        std::size_t* errorAt = nullptr);

    /// Compact text, the same for equal values. Whole numbers have no ".0"; NaN and infinities are written as null.
    std::string Dump() const;
    /// Indented text, for files that people read.
    std::string DumpPretty() const;
    Json Clone() const;

    Kind GetKind() const;
    bool IsMissing() const { return GetKind() == Kind::Missing; }
    /// True for an explicit null only.
    bool IsNull() const { return GetKind() == Kind::Null; }
    /// Neither missing nor null.
    bool HasValue() const { return !IsMissing() && !IsNull(); }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// Text as it stands; a number, a truth value, an array or an object as its JSON; `fallback` for missing and null.
    std::string AsString(std::string_view fallback = {}) const;
    /// Numbers convert between kinds (truncating, and saturating at the type's ends), as do truth values and text that
    /// holds a number. Anything else gives `fallback`.
    int AsInt(int fallback = 0) const;
    std::int64_t AsLong(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// Also reads a number (true unless 0) and the texts "true" and "false" in any case.
    bool AsBool(bool fallback = false) const;

    /// Whether this is an object with such a member, even a null one.
    bool Has(std::string_view key) const { return !(*this)[key].IsMissing(); }
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    /// The number of items or members.
    std::size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }
    /// The items of an array, as they are now: safe in `for (const Json& item : reply["objects"].Items())`.
    std::vector<Json> Items() const;
    /// The members of an object, as they are now.
    std::vector<Member> Members() const;

    /// Replaces the member in its place, or appends it. What is no object becomes one first; a missing value is stored
    /// as null.
    Json& Set(std::string_view key, Json value);
    /// Replaces an item; an index past the end does nothing.
    Json& SetAt(std::size_t index, Json value);
    /// Appends an item. What is no array becomes one first.
    Json& Add(Json value);
    /// These answer whether there was something to remove.
    bool Remove(std::string_view key);
    bool RemoveAt(std::size_t index);

    /// Compares by content; the order of members does not count, and 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    struct Value;
    friend class JsonWriter;
    friend class JsonReader;

    explicit Json(std::shared_ptr<Value> value) : value(std::move(value)) {}
    static Json Missing() { return Json(std::shared_ptr<Value>()); }
    static Json FromBool(bool value);
    static Json FromInteger(std::int64_t value);
    template <class T>
    T* Get() const;
    template <class T>
    T& Become();

    std::shared_ptr<Value> value;
};

}  // namespace zelto
