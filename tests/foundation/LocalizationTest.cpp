#include "foundation/Localization.h"

#include <regex>

#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using LocalizationTest = RuntimeTest;

StringTable BuiltInTable(const std::string& code) {
    return ParseStringTable(Service<Resources>().ReadText("Localization/" + code + "/string_table").value());
}

/// The key of each entry, followed by the places that its text has. The plural forms of a key count as one, since
/// languages have different ones, and so do the words of a place's sections ("{0:0;;none}").
std::set<std::string> KeysAndPlaces(const StringTable& table) {
    static const std::regex pluralForm("_(zero|one|two|few|many|other)$");
    std::set<std::string> found;
    for (const auto& [fullKey, text] : table) {
        const std::string key = std::regex_replace(fullKey, pluralForm, "_*");
        found.insert(key);
        for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
            const std::string place = text.substr(open, text.find_first_of(";}", open) - open);
            found.insert(key + place + "}");
        }
    }
    return found;
}

TEST_F(LocalizationTest, ReadsQuotesLineBreaksAndOddLines) {
    const StringTable expected{
        {"quoted", "a, \"b\"\nc"}, {"twice", "first"}, {"empty", ""}, {"stray", ""}, {"last", "no line feed"}};
    EXPECT_EQ(ParseStringTable("quoted,\"a, \"\"b\"\"<br>c\"\r\n"
                               "twice,first\r\ntwice,second\n"
                               "empty,\n,no key\nno comma\n"
                               "stray,ends in a quote\"\n"
                               "last,no line feed"),
              expected);
}

TEST_F(LocalizationTest, TheSystemLanguageOfTheFirstStartStays) {
    Service<Settings>().Set("language", "es");
    EXPECT_EQ(Localization::I().CurrentLanguage(), "sp");
    RestartRuntime();

    Service<Settings>().Set("language", "ru");
    EXPECT_EQ(Localization::I().CurrentCulture(), "es-ES");
    const auto [key, text] = *BuiltInTable("sp").begin();
    EXPECT_EQ(Localization::GetString(key), text);
}

TEST_F(LocalizationTest, ALanguageSettingIsOneWithATable) {
    EXPECT_NO_THROW(Localization::CheckLanguageSetting()) << "none given";
    for (const Json& language : {Json("xx"), Json(""), Json("sp"), Json(nullptr)}) {
        Service<Settings>().Set("language", language);
        EXPECT_THAT(&Localization::CheckLanguageSetting,
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr("\"language\" must be")))
            << language.Dump();
    }
    Service<Settings>().Set("language", "es");
    EXPECT_NO_THROW(Localization::CheckLanguageSetting());
}

TEST_F(LocalizationTest, WithoutATableEveryTextIsItsKey) {
    Service<Preferences>().SetString("lang", "../Localization/en");
    EXPECT_EQ(Localization::GetString("btn_ok"), "btn_ok");
}

TEST_F(LocalizationTest, CountsAndPlacesTakeTheFormsOfTheLanguage) {
    const struct {
        const char* language;
        int count;
        const char* amount;
        const char* place;
    } cases[] = {
        {"en", 1, "1 ticket", "1st"},   {"en", 500, "500 tickets", "500th"}, {"en", 23, "23 tickets", "23rd"},
        {"ru", 21, "21 билет", "21-е"}, {"ru", 3, "3 билета", "3-е"},        {"ru", 5, "5 билетов", "5-е"},
        {"fr", 1, "1 ticket", "1er"},   {"fr", 2, "2 tickets", "2e"},        {"sp", 1, "1 boleto", "1.º"},
    };
    for (const auto& [language, count, amount, place] : cases) {
        Localization::I().LoadLocalization(language);
        EXPECT_EQ(Localization::GetPluralString("lbl_amount_tickets", count), amount);
        EXPECT_EQ(Localization::GetOrdinalString("lbl_ordinal", count), place);
    }
    EXPECT_EQ(Localization::GetPluralString("lbl_no_such_key", 2), "lbl_no_such_key");
}

TEST_F(LocalizationTest, AllLanguagesHaveTheSameKeysAndPlaces) {
    const auto english = KeysAndPlaces(BuiltInTable("en"));
    for (const char* code : {"fr", "ru", "sp", "pt"}) {
        EXPECT_THAT(KeysAndPlaces(BuiltInTable(code)), testing::ContainerEq(english)) << code;
    }
}

}  // namespace
}  // namespace zelto
