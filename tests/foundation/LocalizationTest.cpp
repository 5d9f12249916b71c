#include "foundation/Localization.h"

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

/// The key of each entry, followed by the places that its text has.
std::set<std::string> KeysAndPlaces(const StringTable& table) {
    std::set<std::string> found;
    for (const auto& [key, text] : table) {
        found.insert(key);
        for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
            found.insert(key + text.substr(open, text.find('}', open) - open + 1));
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

TEST_F(LocalizationTest, WithoutATableEveryTextIsItsKey) {
    Service<Preferences>().SetString("lang", "../Localization/en");
    EXPECT_EQ(Localization::GetString("btn_ok"), "btn_ok");
}

TEST_F(LocalizationTest, AllLanguagesHaveTheSameKeysAndPlaces) {
    const auto english = KeysAndPlaces(BuiltInTable("en"));
    for (const char* code : {"fr", "ru", "sp", "pt"}) {
        EXPECT_THAT(KeysAndPlaces(BuiltInTable(code)), testing::ContainerEq(english)) << code;
    }
}

}  // namespace
}  // namespace zelto
