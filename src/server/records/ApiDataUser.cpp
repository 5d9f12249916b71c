/*
 * Fills a user from JSON and keeps the count of extra lives. Filling and spending both end in
 * SetLives, which stores the count and, for the signed-in user's own record, raises the wallet
 * event.
 */
#include "server/records/ApiDataUser.h"

#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/Services.h"
#include "server/ServerReports.h"
#include "server/UserData.h"

namespace zelto::ZeltoBuilder {
namespace {

// Compares addresses, not contents, so a copy of the signed-in user's record counts as another
// player.
bool IsSignedInUser(const ApiDataUser& user) {
    return UserData::Inited() && &user == &UserData::I().CurrentUser();
}

}  // namespace

void ApiDataUser::Init(const std::string& jsonString) {
    const Json user = Json::Parse(jsonString);
    likeCount = user["likes_received"].AsInt();
    playCount = user["plays_received"].AsInt();
    remixCount = user["remixes_received"].AsInt();
    handle = user["handle"].AsString();
    description = user["description"].AsString();
    bannerUrl = user["banner_url"].AsString();
    imageUrl = user["image_url"].AsString();
    createdAt = user["created_at"].AsString();
    payment_email = user["payment_email"].AsString();
    tournament_runs = user["tournament_runs"].AsInt();
    state = user["state"].AsString();
    userData = user["user_data"].AsString();
    phoneNumber = user["phone_number"].AsString();
    stripeUserId = user["stripe_user_id"].AsString();
    rank = user["rank"].AsString();
    referralUsed = user["referral_used"].AsBool();
    const Json frame = user["active_frame"];
    // An absent key, unlike a null one, clears the frame, because its href reads as empty text.
    if (frame.IsObject() || frame.IsMissing()) active_frame = frame["href"].AsString();
    // Comes last, so that listeners to the event it raises find the other fields already filled.
    SetLives(user["extra_lives"].AsInt());
}

std::optional<int> ApiDataUser::DaysSinceCreation() const {
    const auto created = DateTime::Parse(createdAt);
    if (!created) return std::nullopt;
    // Rounds down before the cast: 1.9 days give 1, and a creation time half a day ahead of the
    // clock gives -1, where the cast alone would give 0.
    return static_cast<int>(std::floor((DateTime::UtcNow() - *created).TotalDays()));
}

void ApiDataUser::DecreaseLives(int value) {
    if (extraLives < value) return;
    // With 5 lives and a value of 2, LastEL becomes 3 before the event reports 3.
    if (IsSignedInUser(*this)) UserData::I().SetLastEL(extraLives - value);
    SetLives(extraLives - value);
}

void ApiDataUser::SetLives(int count) {
    extraLives = count;
    if (IsSignedInUser(*this)) Service<ServerReports>().walletAmountChanged.Raise("el_wallet_amount", extraLives);
}

}  // namespace zelto::ZeltoBuilder
