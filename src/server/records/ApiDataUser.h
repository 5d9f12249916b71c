#pragma once

#include <optional>
#include <string>

namespace zelto::ZeltoBuilder {

/// A user: the signed-in one (`UserData::CurrentUser`) or another player. Changes are local; nothing is sent.
/// Only the signed-in user's own record reports its extra lives to analytics.
struct ApiDataUser {
    int likeCount = 0;
    int playCount = 0;
    int remixCount = 0;
    std::string handle;
    std::string description;
    std::string bannerUrl;
    std::string imageUrl;       ///< The avatar.
    std::string createdAt;      ///< Date text.
    std::string payment_email;  ///< Where cash-outs go.
    int extraLives = 0;
    int tournament_runs = 0;
    std::string state;
    std::string userData;  ///< Free-form text.
    std::string phoneNumber;
    std::string stripeUserId;
    std::string rank;           ///< The badge rank.
    std::string active_frame;   ///< The avatar frame's href.
    bool referralUsed = false;  ///< A friend's referral code has been taken for this user.

    ApiDataUser() = default;
    explicit ApiDataUser(const std::string& jsonString) { Init(jsonString); }

    /// Fills the record from a user object. A null "active_frame" keeps the frame.
    void Init(const std::string& jsonString);
    void Clear() { *this = {}; }

    bool IsSuspended() const { return state == "limited"; }
    /// Whole days; none when `createdAt` is no date, as for a user who is not verified yet.
    std::optional<int> DaysSinceCreation() const;

    /// Spends extra lives if there are that many, and stores the rest as `UserData::LastEL`.
    void DecreaseLives(int value);
    void SetLives(int count);

    void SetUserData(std::string newUserData) { userData = std::move(newUserData); }
    void SetActiveFrame(std::string frame) { active_frame = std::move(frame); }
    void SetRank(std::string newRank) { rank = std::move(newRank); }
};

}  // namespace zelto::ZeltoBuilder
