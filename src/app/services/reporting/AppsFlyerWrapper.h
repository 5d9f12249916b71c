#pragma once

#include <string>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Json.h"

namespace zelto {

/// Reports the install and a few key actions to the attribution service. A game's id is its name.
class AppsFlyerWrapper final : public GlobalSingletonBehaviour<AppsFlyerWrapper> {
public:
    /// Ties the reports to the signed-in user. The first id stays for the process.
    void SetCustomerUserID();

    void OnPhoneNumberSent(const std::string& userId);
    void OnSignupSuccess(const std::string& userId);
    void OnPracticeGame(const std::string& userId, const std::string& gameId);
    void OnPlayJust4FunGame(const std::string& userId, const std::string& gameId);
    void OnTournamentGame(const std::string& userId, const std::string& gameId);
    void OnSendPractiseScoreToOfficial(const std::string& userId, const std::string& gameId);
    void OnReferralUsed(const std::string& userId, const std::string& code);
    void OnReferralShared(const std::string& userId, const std::string& code);

private:
    void Start() override;
    void Track(const std::string& event, std::initializer_list<Json::Member> values);

    bool isCustomerUserdIdSet = false;
};

}  // namespace zelto
