#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto {

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of "key,value". A value may stand in double quotes, with "" for a quote; <br> is a line break.
/// The first line of a key wins.
StringTable ParseStringTable(std::string_view text);

/// Holds the string table of the stored language or, at the first start, of the device's.
class Localization final : public GlobalSingletonBehaviour<Localization> {
public:
    static constexpr std::string_view ROOT_DIR = "Localization";
    static constexpr std::string_view STR_FILE = "string_table";
    static constexpr std::string_view LANG_KEY = "lang";

    /// The text of `id`, or `id` itself when the table lacks it. `Format` fills its places.
    static std::string GetString(std::string_view id);
    /// The text of `id` and the plural form that `count` takes in the current language, with `count` (or `shown`,
    /// when given) in its place {0}: "lbl_amount_tickets" looks up "lbl_amount_tickets_few" in Russian for 3, and
    /// "..._other" when the table has no such form.
    static std::string GetPluralString(std::string_view id, std::int64_t count, std::string_view shown = {});
    /// The same for a place: "lbl_ordinal" and 3 give "3rd" from "lbl_ordinal_few" in English.
    static std::string GetOrdinalString(std::string_view id, std::int64_t place);
    /// A multiplier in the form of the current language, with one decimal: 1.5 gives "1.5x" in English and "×1,5" in
    /// Russian ("lbl_multiplier").
    static std::string GetMultiplierString(double value);
    /// A share in whole percent in the form of the current language: 60 gives "60%" in English and "60 %" in French
    /// ("lbl_percent"). Every text that shows a share takes it from here.
    static std::string GetPercentString(double percent);
    /// An amount of dollars in the form of the current language: 12.5 gives "$12.50" in English and "12,50 $" in
    /// Spanish ("lbl_money"). Every text that shows money takes it from here.
    static std::string GetMoneyString(double dollars, int decimals = 2);

    /// "en", "fr", "ru", "sp" or "pt".
    const std::string& CurrentLanguage() const { return currLang; }
    /// Such as "en-US".
    std::string_view CurrentCulture() const;

    /// Loads the table of `lang`, and stores the choice.
    void LoadLocalization(std::string lang);

    /// Throws `SettingsError` unless the setting "language", when given, names a language that has a table.
    static void CheckLanguageSetting();

private:
    void DoAwake() override;
    std::string Pluralised(std::string_view id, std::string_view category, std::string_view shown) const;

    std::string currLang = "en";
    StringTable localization;
};

}  // namespace zelto
