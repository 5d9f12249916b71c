/*
 * Declares the records of three library lists, which differ in how they are read but not in what
 * they hold. CreateAll parses a whole list and hands each entry to the constructor of the record
 * type, which also names the key of its list.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

/// An entry of one of the game builder's library lists.
struct LibraryDataCommon {
    /// The records of a list: `CreateAll<LibraryDataSprite>(text)`.
    template <class Record>
    static std::vector<Record> CreateAll(std::string_view jsonText) {
        std::vector<Record> records;
        // A Record needs a kListKey and a constructor that takes the entry; emplace_back can call
        // that constructor although it is explicit.
        for (const Json& entry : Json::Parse(jsonText)[Record::kListKey].Items()) records.emplace_back(entry);
        return records;
    }

    std::string ToJSONString() const;

    std::string id;
    std::string name;
    std::string iconUrl;
    std::string className;
    std::string attributes;
    std::string assetType;
    std::string userHref;
    // Set by the sprite constructor alone; empty in behaviours and UI elements.
    std::optional<std::string> textureUrl;
    bool cached = false;
};

struct LibraryDataBehaviour : LibraryDataCommon {
    static constexpr std::string_view kListKey = "behaviors";
    explicit LibraryDataBehaviour(const Json& entry);
};

struct LibraryDataUIElement : LibraryDataCommon {
    static constexpr std::string_view kListKey = "guielements";
    explicit LibraryDataUIElement(const Json& entry);
};

struct LibraryDataSprite : LibraryDataCommon {
    static constexpr std::string_view kListKey = "objects";
    explicit LibraryDataSprite(const Json& entry);
};

}  // namespace zelto::ZeltoBuilder
