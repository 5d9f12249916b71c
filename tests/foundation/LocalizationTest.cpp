/*
 * Checks the reading of string tables, the choice of the language and the forms of numbers, and
 * then goes through the built-in tables themselves. The first tests go through Localization and
 * change settings or preferences, while the later ones parse each table directly with BuiltInTable
 * and compare its texts. Those act as rules for translators: a new text that breaks one fails with
 * its language, key and wording in the message. Spanish has the code "sp" for its table but "es"
 * in the setting.
 */
#include "foundation/Localization.h"

#include <regex>

#include "foundation/TextUtils.h"
#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using LocalizationTest = RuntimeTest;

StringTable BuiltInTable(const std::string& code) {
    // A code without a table makes value() throw, which fails the test and doesn't pass for an
    // empty table.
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
            // Cuts at the first semicolon or closing brace, and the brace is put back below:
            // "{0:0;;none}" becomes "{0:0" and then "{0:0}".
            const std::string place = text.substr(open, text.find_first_of(";}", open) - open);
            found.insert(key + place + "}");
        }
    }
    return found;
}

TEST_F(LocalizationTest, ReadsQuotesLineBreaksAndOddLines) {
    const StringTable expected{
        {"quoted", "a, \"b\"\nc"}, {"twice", "first"}, {"empty", ""}, {"stray", ""}, {"last", "no line feed"}};
    // Doubled quotes become one, and "<br>" a line feed. The first of two equal keys wins. Lines
    // without a key or a comma are dropped, and a value with just a closing quote comes out empty.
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

    // The language was settled as Spanish before the restart, so a different setting no longer
    // changes it.
    Service<Settings>().Set("language", "ru");
    EXPECT_EQ(Localization::I().CurrentCulture(), "es-ES");
    const auto [key, text] = *BuiltInTable("sp").begin();
    EXPECT_EQ(Localization::GetString(key), text);
}

TEST_F(LocalizationTest, ALanguageSettingIsOneWithATable) {
    EXPECT_NO_THROW(Localization::CheckLanguageSetting()) << "none given";
    // "sp" is refused although a table has that code, because the setting takes "es". No setting
    // at all is fine, but an explicit null isn't.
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
    // Put into the path of the tables, this would lead back to the English one. Getting the key
    // shows that it isn't accepted as a language.
    Service<Preferences>().SetString("lang", "../Localization/en");
    EXPECT_EQ(Localization::GetString("btn_ok"), "btn_ok");
}

TEST_F(LocalizationTest, CountsAndPlacesTakeTheFormsOfTheLanguage) {
    // The counts are chosen for their endings: in Russian 21 takes the form of 1, while 3 and 5
    // take two others, and in English 23 ends in "rd" but 500 in "th".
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
    // An unknown key comes back bare, without the count.
    EXPECT_EQ(Localization::GetPluralString("lbl_no_such_key", 2), "lbl_no_such_key");
}

/// Money and every number with decimals have one form in a language: "1,5x" never stands beside "$0.00".
TEST_F(LocalizationTest, MultipliersSharesAndMoneyTakeTheFormsOfTheLanguage) {
    // Halves round up: 1.25 gives "×1,3" and 12.5 gives "13%". A multiplier keeps one decimal even
    // when whole, as in "2.0x".
    const struct {
        const char* language;
        double multiplier;
        const char* multiplierText;
        double percent;
        const char* percentText;
        const char* moneyText;  ///< Of 12.5 dollars.
        const char* wonText;    ///< Of 1,500 tickets.
    } cases[] = {
        {"en", 1.5, "1.5x", 60, "60%", "$12.50", "1.50k"},
        {"en", 2, "2.0x", 12.5, "13%", "$12.50", "1.50k"},
        {"ru", 1, "×1,0", 60, "60\u00a0%", "12,50\u00a0$", "1,50K"},
        {"fr", 1.25, "×1,3", 99.6, "100\u00a0%", "12,50\u00a0$", "1,50k"},
        {"sp", 1.5, "1,5x", 0, "0\u00a0%", "12,50\u00a0$", "1,50k"},
        {"pt", 1.5, "1,5x", 30, "30%", "US$\u00a012,50", "1,50k"},
    };
    for (const auto& [language, multiplier, multiplierText, percent, percentText, moneyText, wonText] : cases) {
        Localization::I().LoadLocalization(language);
        EXPECT_EQ(Localization::GetMultiplierString(multiplier), multiplierText) << language;
        EXPECT_EQ(Localization::GetPercentString(percent), percentText) << language;
        EXPECT_EQ(Localization::GetMoneyString(12.5), moneyText) << language;
        EXPECT_EQ(TextUtils::ToBigNumberText(1'500), wonText) << language;
    }
    Localization::I().LoadLocalization("sp");
    // The whole part is at full size, and the decimals and the sign after them at 60%.
    EXPECT_EQ(TextUtils::MoneyToSpecialFormat(0), "<size=60%><size=100%>0<size=60%>,00\u00a0$");
    // The second argument is the number of decimals, so none are written here.
    EXPECT_EQ(Localization::GetMoneyString(250, 0), "250\u00a0$");
}

/// A share written into a text keeps to the form of "lbl_percent", so that "60 %" and "30%" never meet.
TEST_F(LocalizationTest, EachLanguageWritesItsSharesOneWay) {
    for (const char* code : {"en", "fr", "ru", "sp", "pt"}) {
        const StringTable table = BuiltInTable(code);
        const std::string& form = table.at("lbl_percent");
        // What stands between the place and the sign. It is empty for "{0}%" and a non-breaking
        // space, two bytes long, where the language sets one.
        const std::string gap = form.substr(form.find('}') + 1, form.find('%') - form.find('}') - 1);
        for (const auto& [key, text] : table) {
            for (auto sign = text.find('%'); sign != text.npos; sign = text.find('%', sign + 1)) {
                const std::string_view before = std::string_view(text).substr(0, sign);
                // The byte in front of the gap. Where the gap is empty, ends_with holds for any
                // text, and this byte is what refuses "60 %". A sign with nothing before it yields
                // a space and fails too.
                const char number = before.size() > gap.size() ? before[before.size() - gap.size() - 1] : ' ';
                EXPECT_TRUE(before.ends_with(gap) && (Strings::IsDigit(number) || number == '}'))
                    << code << " " << key << ": " << text;
            }
        }
    }
}

/// The words of a text, in lower case.
std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> words;
    std::u32string word;
    // The added space closes the last word, which would otherwise be lost.
    for (const char32_t codePoint : Strings::ToCodePoints(text + " ")) {
        if (Strings::IsLetter(codePoint)) {
            word += codePoint;
        } else if (!word.empty()) {
            words.insert(Strings::ToLower(Strings::FromCodePoints(std::exchange(word, {}))));
        }
    }
    return words;
}

/// The app speaks to the player in one voice, "вы" and "vous". Only the invitation that a player sends to a friend
/// is in the familiar form.
TEST_F(LocalizationTest, TheAppAddressesThePlayerInOneVoice) {
    // The words are compared whole and in lower case, so every form has to be listed. The French
    // "t" catches the elided pronoun, since an apostrophe ends a word.
    const std::map<std::string, std::set<std::string>> familiar{
        {"ru",
         {"ты", "тебя", "тебе", "тобой", "твой", "твоя", "твоё", "твое", "твои", "твоих", "твоим", "твоими", "твою",
          "твоей", "твоего", "твоему"}},
        {"fr", {"tu", "ton", "ta", "tes", "toi", "te", "t"}},
    };
    for (const auto& [code, pronouns] : familiar) {
        for (const auto& [key, text] : BuiltInTable(code)) {
            if (key == "lbl_share_text") continue;
            for (const std::string& word : WordsOf(text)) {
                EXPECT_FALSE(pronouns.contains(word)) << code << " " << key << ": " << text;
            }
        }
    }
}

/// A thing has one name in each language: none of the words that once stood for it beside that name comes back.
TEST_F(LocalizationTest, EachLanguageHasOneWordForEachThing) {
    // The name appears just in the failure message. What is tested is that none of the others
    // occurs in any text of that language.
    const struct {
        const char* language;
        const char* name;
        std::set<std::string> others;
    } cases[] = {
        {"sp", "boletos", {"ticket", "tickets", "tique", "tiques"}},
        {"sp", "cajas misteriosas", {"sorpresa"}},
        {"sp", "etapa", {"fase", "fases"}},
        {"pt", "bilhetes", {"ticket", "tickets", "tíquete", "tíquetes"}},
        {"pt", "caixas misteriosas", {"surpresa"}},
        {"pt", "ranking", {"classificação", "classificações"}},
        {"pt", "dispositivo", {"aparelho"}},
        {"pt", "app", {"aplicativo"}},
        {"fr", "inscription", {"entrée", "entrées"}},
        {"fr", "photo", {"image"}},
        {"ru", "взнос", {"вход", "входа", "входе", "входы", "входов"}},
        {"ru", "попытка", {"партия", "партию", "партии"}},
        {"ru", "рейтинг", {"таблица", "таблице", "таблицы", "таблиц"}},
    };
    for (const auto& [language, name, others] : cases) {
        for (const auto& [key, text] : BuiltInTable(language)) {
            for (const std::string& word : WordsOf(text)) {
                EXPECT_FALSE(others.contains(word)) << language << " " << key << ": " << text << " (" << name << ")";
            }
        }
    }
}

TEST_F(LocalizationTest, AllLanguagesHaveTheSameKeysAndPlaces) {
    // English is the reference. The comparison works both ways, so a key or place that a
    // translation has in excess fails like one it lacks.
    const auto english = KeysAndPlaces(BuiltInTable("en"));
    for (const char* code : {"fr", "ru", "sp", "pt"}) {
        EXPECT_THAT(KeysAndPlaces(BuiltInTable(code)), testing::ContainerEq(english)) << code;
    }
}

}  // namespace
}  // namespace zelto
