/*
 * Asks the server for the player's bonuses, keeps the first one it knows, and uses the record in
 * `UserData` to tell whether it is new.
 */
#include "app/rewards/bonuses/ActiveBonusesManager.h"

#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

using Bonus = ActiveBonusesManager::Bonus;

// The length of a date and time with six decimals: 19 characters up to the seconds, the point and
// 6 digits. A text with three decimals has 23 and gets three zeros.
constexpr std::size_t kDateLength = 26;
constexpr std::pair<const char*, BonusType> kBonusKeys[] = {{"0_extra_lives", BonusType::empty_extra_lives},
                                                            {"last_referred", BonusType::last_referrred}};

// The order of the objects decides first, then that of `kBonusKeys`; objects with neither key are
// passed over.
std::optional<Bonus> FirstBonusOf(const Json& objects) {
    for (const Json& object : objects.Items()) {
        for (const auto& [key, type] : kBonusKeys) {
            if (object.Has(key)) return Bonus(type, object[key].AsString());
        }
    }
    return std::nullopt;
}

}  // namespace

ActiveBonusesManager::Bonus::Bonus(BonusType type, std::string grantTime) : type(type), date(std::move(grantTime)) {
    if (date.size() < kDateLength) date.resize(kDateLength, '0');
}

Task<bool> ActiveBonusesManager::LoadBonuses() {
    // Emptied before the request, so a failed load leaves no bonus of an earlier one.
    bonuses.clear();
    newBonuses.clear();
    UserData& user = UserData::I();
    const HTTPReply reply =
        co_await ZeltoBuilder::ApiRequest::GetActiveBonuses(user.UserHref(), user.UserToken()).SendAsync();
    if (!Succeeded(reply)) co_return false;

    const auto bonus = FirstBonusOf(reply->DataAsJson()["objects"]);
    if (!bonus) co_return false;
    bonuses.push_back(*bonus);
    // A bonus told before stays in `bonuses`, where `ExtraLifeScreen` still lists it.
    if (user.BonusAlreadyShowed(bonus->type, bonus->date)) co_return false;
    newBonuses.push_back(*bonus);
    user.SetBonusAlreadyShowed(bonus->type, bonus->date);
    co_return true;
}

}  // namespace zelto
