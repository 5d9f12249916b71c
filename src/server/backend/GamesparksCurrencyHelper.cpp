/*
 * Resolves a backend currency code to a type through one table, and the type to English words
 * through one switch. The words serve as names directly, and in lower case with underscores as the
 * tail of a string-table key. A code that the table lacks does not stop the call: it goes on with
 * the words for NONE.
 */
#include "server/backend/GamesparksCurrencyHelper.h"

#include <algorithm>
#include <array>

#include "foundation/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace zelto::GamesparksCurrencyHelper {
namespace {

using enum GamesparksCurrencyType;

struct Code {
    std::string_view code;
    GamesparksCurrencyType type;
};

// The codes here must be in lower case, because the lookup lowers only the code it is given.
// Several codes may share a type, as the three boxes do.
constexpr std::array kCodes{
    Code{kGemCode, Gem},       Code{kExtraLifeCode, EL}, Code{kTokenCode, Token},
    Code{kTicketCode, Ticket}, Code{kXpCode, XP},        Code{kCashCode, Cash},
    Code{"box_1", Box},        Code{"box_2", Box},       Code{"box_3", Box},
};

struct Words {
    const char* name;
    const char* one;
    const char* several;
};

// The singular and plural words also form the string-table keys, so rewording one here changes
// which string is looked up.
Words WordsFor(GamesparksCurrencyType type) {
    switch (type) {
        case Gem: return {"gem", "Gem", "Gems"};
        case EL: return {"el", "life", "lives"};
        case Token: return {"token", "Token", "Tokens"};
        case Ticket: return {"ticket", "Ticket", "Tickets"};
        case XP: return {"xp", "XP", "XP"};
        case Cash: return {"cash", "Cash", "Cash"};
        case Box: return {"box", "Mystery Box", "Mystery Boxes"};
        case Boost: return {"boost", "Boost", "Boost"};
        case Prize: return {"prize", "Prize", "Prize"};
        case NONE: break;
    }
    return {"none", "NONE", "NONE"};
}

std::string KeyOf(std::string_view word) {
    return Strings::Replace(Strings::ToLower(word), " ", "_");
}

}  // namespace

GamesparksCurrencyType GetCurrencyTypeFromCode(std::string_view currencyCode) {
    const std::string lowerCase = Strings::ToLower(currencyCode);
    const auto found = std::ranges::find(kCodes, lowerCase, &Code::code);
    if (found != kCodes.end()) return found->type;
    Log::Error("currency with code {} has no registered type!", currencyCode);
    return NONE;
}

std::string GetCurrencyName(GamesparksCurrencyType type) {
    return WordsFor(type).name;
}

std::string GetCurrencyNameFromCode(std::string_view currencyCode) {
    return GetCurrencyName(GetCurrencyTypeFromCode(currencyCode));
}

std::string GetCurrencyDisplayNameFromCode(std::string_view currencyCode, bool isSingle) {
    const GamesparksCurrencyType type = GetCurrencyTypeFromCode(currencyCode);
    const Words words = WordsFor(type);
    // NONE skips the string table and shows its plain word untranslated.
    if (type == GamesparksCurrencyType::NONE) return words.one;
    return Localization::GetString("lbl_currency_" + KeyOf(isSingle ? words.one : words.several));
}

std::string GetCurrencyAmountText(std::string_view currencyCode, int amount, std::string_view shownAmount) {
    // The key takes the plural word whatever the amount, which only selects the form: "BOX_2" with
    // 1 still reads "lbl_amount_mystery_boxes".
    const std::string key = "lbl_amount_" + KeyOf(WordsFor(GetCurrencyTypeFromCode(currencyCode)).several);
    return Localization::GetPluralString(key, amount, shownAmount);
}

}  // namespace zelto::GamesparksCurrencyHelper
