/*
 * Joins the server layer to the app's reporting in both directions. The A/B values go in as a
 * `ConfigVersions` service, and what the server layer reports comes out through the events of
 * `ServerReports`, each passed on to a method of `MixpanelWrapper`.
 */
#include "app/flow/ServerWiring.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/backend/ConfigVersions.h"

namespace zelto {
namespace {

// Keeps no values of its own: each call reads the tweak again.
class ExperimentVersions final : public ConfigVersions {
    int InitialBalance() const override { return ZeltoABTweekUtils::GetInitialBalanceVersionTweek(); }
    int Missions() const override { return ZeltoABTweekUtils::GetMissionsVersionTweek(); }
    int BonusCollector() const override { return ZeltoABTweekUtils::GetBonusCollectorVersionTweek(); }
    int CurrencyExchange() const override { return ZeltoABTweekUtils::GetCurrencyExchangeVersionTweek(); }
};

}  // namespace

void ConnectServerToReporting() {
    Provide<ConfigVersions>(std::make_unique<ExperimentVersions>());

    MixpanelWrapper* analytics = &MixpanelWrapper::I();
    ServerReports& reports = Service<ServerReports>();
    // Every subscription is made under `analytics`, so that a repeated call replaces it and no
    // report is counted twice.
    reports.walletAmountChanged.Resubscribe(analytics, &MixpanelWrapper::OnWalletAmountsChanged);
    reports.userLoaded.Resubscribe(analytics, &MixpanelWrapper::UserDataLoad);
    reports.tokenCheckFailed.Resubscribe(analytics, &MixpanelWrapper::OnUserTestAuthenticationFailure);
    reports.winsDownloadFailed.Resubscribe(analytics, &MixpanelWrapper::OnGetUserWinsFailure);
    reports.userDownloadFailed.Resubscribe(analytics, &MixpanelWrapper::OnGetUserDataFailure);
    reports.scoreSendFailed.Resubscribe(analytics, &MixpanelWrapper::SendScoresError);
    // The event brings just the currency and the amount, so the user's ID and sign-in are read
    // when it is raised.
    reports.initialCurrencyReceived.Resubscribe(analytics, [analytics](const std::string& currency, int amount) {
        analytics->OnInitialCurrencyReceive(UserData::I().UserID(), UserData::I().PlatformSignIn(), currency, amount);
    });
}

}  // namespace zelto
