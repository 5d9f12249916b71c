#pragma once

#include <string>
#include <string_view>

/// Maps the backend's currency codes, in any case, to types and words. An unknown code logs an error and is `NONE`.
namespace zelto::GamesparksCurrencyHelper {

enum class GamesparksCurrencyType {
    NONE = 0,
    Gem = 1,
    EL = 2,  ///< Extra lives.
    Token = 3,
    Ticket = 4,
    XP = 5,
    Cash = 6,
    Box = 8,
    Boost = 9,
    Prize = 10,
};

inline constexpr const char* kGemCode = "hard_currency_1";
inline constexpr const char* kExtraLifeCode = "hard_currency_2";
inline constexpr const char* kTokenCode = "soft_currency_1";
inline constexpr const char* kTicketCode = "soft_currency_2";
inline constexpr const char* kXpCode = "item_1";
inline constexpr const char* kCashCode = "cash";

GamesparksCurrencyType GetCurrencyTypeFromCode(std::string_view currencyCode);

/// The type's name in lower case ("gem", "el"), as analytics wants it.
std::string GetCurrencyName(GamesparksCurrencyType type);
std::string GetCurrencyNameFromCode(std::string_view currencyCode);

/// The word for one or for several in the player's language, as the string table "lbl_currency_" and the English
/// word in lower case, spaces as "_", has it: "lbl_currency_gem", "lbl_currency_lives", "lbl_currency_mystery_boxes".
std::string GetCurrencyDisplayNameFromCode(std::string_view currencyCode, bool isSingle);
/// An amount with its word, in the plural form that the player's language gives it: "1 ticket", "5 билетов" (the
/// string "lbl_amount_" and the word for several, as above: "lbl_amount_tickets").
/// `shownAmount`, if given, stands for the number, as "<b>5</b>" does.
std::string GetCurrencyAmountText(std::string_view currencyCode, int amount, std::string_view shownAmount = {});

}  // namespace zelto::GamesparksCurrencyHelper
