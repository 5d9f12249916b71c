/*
 * Turns a JSON value into text by walking it recursively. `Write` passes the content to the
 * `WriteValue` overload for its type, and arrays and objects come back to `Write` through
 * `WriteList`. All of them append to the one `text`, and `depth` counts the lists open around the
 * current position, for both the indentation and the nesting limit.
 */
#include <fmt/format.h>

#include <cmath>

#include "platform/core/JsonValue.h"
#include "platform/core/Strings.h"

namespace zelto {

/// Writes a `Json` as text that always parses again.
class JsonWriter {
public:
    static std::string Text(const Json& json, bool indented) {
        JsonWriter writer(indented);
        writer.Write(json);
        // The explicit move is needed because a member of a local object would otherwise be
        // copied.
        return std::move(writer.text);
    }

private:
    explicit JsonWriter(bool indented) : indented(indented) {}

    void Write(const Json& json) {
        // A list inside 256 others is written as null, so the text nests no deeper than
        // `JsonReader` accepts. A missing value is null as well.
        const bool tooDeep = depth >= Json::kMaxDepth && (json.IsArray() || json.IsObject());
        if (!json.value || tooDeep) return WriteValue(nullptr);
        std::visit([this](const auto& content) { WriteValue(content); }, json.value->data);
    }

    void Write(const Json::Member& member) {
        WriteValue(member.first);
        text += indented ? ": " : ":";
        Write(member.second);
    }

    void WriteValue(std::nullptr_t) { text += "null"; }
    void WriteValue(bool truth) { text += truth ? "true" : "false"; }
    void WriteValue(std::int64_t number) { text += std::to_string(number); }
    // Adding 0.0 turns -0.0 into 0.0, so the two equal zeros have the same text.
    void WriteValue(double number) { text += std::isfinite(number) ? fmt::format("{}", number + 0.0) : "null"; }
    void WriteValue(const JsonItems& items) { WriteList('[', items, ']'); }
    void WriteValue(const JsonMembers& members) { WriteList('{', members, '}'); }

    void WriteValue(const std::string& content) {
        // The two strings run in parallel: a newline is at index 4 of the first, and index 4 of
        // the second is 'n'.
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapes = "\"\\bfnrt";
        text += '"';
        for (const char character : Strings::ToValidUtf8(content)) {
            // Without the cast, bytes of multi-byte characters would be negative where `char` is
            // signed and would count as control characters.
            const bool isControl = static_cast<unsigned char>(character) < ' ';
            if (!isControl && character != '"' && character != '\\') {
                text += character;
            } else if (const auto index = kEscaped.find(character); index != kEscaped.npos) {
                text += {'\\', kEscapes[index]};
            } else {
                // The control characters without a short form, such as 0x1f, which becomes a
                // four-digit hexadecimal escape.
                text += fmt::format("\\u{:04x}", static_cast<int>(character));
            }
        }
        text += '"';
    }

    template <class List>
    void WriteList(char opening, const List& list, char closing) {
        text += opening;
        ++depth;
        for (const auto& entry : list) {
            // The entries lie in one block, so only the first has the address of `data()` and goes
            // without a comma.
            if (&entry != list.data()) text += ',';
            BreakLine();
            Write(entry);
        }
        // Lowered before the break, so the closing bracket lines up with the line that opened the
        // list. An empty list stays on one line as "[]" or "{}".
        --depth;
        if (!list.empty()) BreakLine();
        text += closing;
    }

    void BreakLine() {
        if (indented) text.append("\n").append(2 * depth, ' ');
    }

    bool indented;
    int depth = 0;
    std::string text;
};

std::string Json::Dump() const {
    return JsonWriter::Text(*this, false);
}

std::string Json::DumpPretty() const {
    return JsonWriter::Text(*this, true);
}

}  // namespace zelto
