/*
 * Loads the string table of one language and answers lookups from it, choosing plural, ordinal and
 * number forms by that language's culture. DoAwake settles on the stored language or else the
 * device's, and LoadLocalization then replaces the table and stores the choice. The static getters
 * reach both through the singleton.
 */
#include "foundation/Localization.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/device/Activity.h"

namespace zelto {
namespace {

// Links the name that the device and the settings use to the code for the table's folder and the
// stored choice, and to the culture for number and plural forms. Name and code differ for Spanish:
// "es" and "sp".
struct Language {
    std::string_view system;
    std::string_view code;
    std::string_view culture;
};

/// The first stands for every language that has no table.
constexpr Language kLanguages[] = {
    {"en", "en", "en-US"}, {"fr", "fr", "fr-CA"}, {"ru", "ru", "ru-Ru"}, {"es", "sp", "es-ES"}, {"pt", "pt", "pt-BR"},
};

// The member pointer picks the column to search: "es" in `system` finds Spanish, while "de" finds
// nothing and gives English.
const Language& LanguageWith(std::string_view Language::*field, std::string_view value) {
    const auto* found = std::ranges::find(kLanguages, value, field);
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

std::string Unquoted(std::string value) {
    // Goes first, because a carriage return left at the end would be cut off below in place of the
    // closing quote.
    if (const auto carriageReturn = value.find('\r'); carriageReturn != value.npos) value.erase(carriageReturn, 1);
    if (const auto quote = value.find('"'); quote != value.npos) {
        value.erase(0, quote + 1);
        // Drops the closing quote; the check keeps the length from falling below zero when nothing
        // follows the opening one.
        if (!value.empty()) value = Strings::Substring(value, 0, Strings::Length(value) - 1);
    }
    return Strings::Replace(Strings::Replace(value, "\"\"", "\""), "<br>", "\n");
}

}  // namespace

StringTable ParseStringTable(std::string_view text) {
    StringTable table;
    for (const std::string& line : Strings::Split(text, '\n')) {
        // Only the first comma separates, so "a,b,c" gives key "a" and text "b,c". Lines without a
        // comma or with an empty key are skipped.
        const std::size_t comma = line.find(',');
        if (comma != line.npos && comma > 0) table.emplace(line.substr(0, comma), Unquoted(line.substr(comma + 1)));
    }
    return table;
}

std::string Localization::GetString(std::string_view id) {
    const StringTable& table = I().localization;
    const auto entry = table.find(id);
    return entry == table.end() ? std::string(id) : entry->second;
}

std::string Localization::GetPluralString(std::string_view id, std::int64_t count, std::string_view shown) {
    // `count` alone picks the form, even when `shown` replaces it in the text.
    const std::string category = Strings::PluralCategory(I().CurrentCulture(), count);
    return I().Pluralised(id, category, shown.empty() ? ToText(count) : std::string(shown));
}

std::string Localization::GetOrdinalString(std::string_view id, std::int64_t place) {
    return I().Pluralised(id, Strings::PluralCategory(I().CurrentCulture(), place, true), ToText(place));
}

std::string Localization::GetMultiplierString(double value) {
    return Format(GetString("lbl_multiplier"), Strings::DecimalText(I().CurrentCulture(), value, 1));
}

std::string Localization::GetPercentString(double percent) {
    return Format(GetString("lbl_percent"), Strings::DecimalText(I().CurrentCulture(), percent, 0));
}

std::string Localization::GetMoneyString(double dollars, int decimals) {
    return Format(GetString("lbl_money"), Strings::DecimalText(I().CurrentCulture(), dollars, decimals));
}

std::string Localization::Pluralised(std::string_view id, std::string_view category, std::string_view shown) const {
    auto entry = localization.find(Format("{0}_{1}", id, category));
    if (entry == localization.end()) entry = localization.find(Format("{0}_other", id));
    return entry == localization.end() ? std::string(id) : Format(entry->second, shown);
}

std::string_view Localization::CurrentCulture() const {
    return LanguageWith(&Language::code, currLang).culture;
}

void Localization::LoadLocalization(std::string lang) {
    currLang = std::move(lang);
    const auto text = Service<Resources>().ReadText(Format("{0}/{1}/{2}", ROOT_DIR, currLang, STR_FILE));
    // Without a file the table is empty, so each lookup gives back its id; the language is stored
    // all the same.
    localization = ParseStringTable(text.value_or(""));
    Service<Preferences>().SetString(LANG_KEY, currLang);
    Service<Preferences>().Flush();
}

void Localization::CheckLanguageSetting() {
    const Settings& settings = Service<Settings>();
    if (!settings.Has("language")) return;
    const std::string language = settings.Text("language");
    // Compares with the system names, not the codes: "es" passes and "sp" fails.
    if (std::ranges::find(kLanguages, language, &Language::system) != std::end(kLanguages)) return;
    std::vector<std::string> known;
    for (const Language& each : kLanguages) known.emplace_back(each.system);
    settings.Fail("language", "must be one of " + Strings::Join(known, ", "));
}

void Localization::DoAwake() {
    std::string lang = Service<Preferences>().GetString(LANG_KEY);
    // A stored value is already a code, so only the device's language has to be translated.
    if (lang.empty()) lang = LanguageWith(&Language::system, Service<Activity>().Language()).code;
    LoadLocalization(std::move(lang));
}

}  // namespace zelto
