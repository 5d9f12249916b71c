/*
 * Looks up experiment values by fixed keys, through the activity that ZeltoActivityWrapper hands
 * out. The sign-in flow is the exception: it is a constant and does not touch the activity.
 */
#include "app/services/reporting/ZeltoABTweekUtils.h"

#include "app/services/reporting/ZeltoActivityWrapper.h"
#include "platform/device/Activity.h"

namespace zelto::ZeltoABTweekUtils {
namespace {

// Nothing is cached here, so a caller that needs one steady value across several steps should read
// it once and hold on to it.
int Read(const char* name) {
    return ZeltoActivityWrapper::I().ActivityClass().ABValue(name);
}

}  // namespace

int GetStagesVersionTweek() {
    return Read("StagesVersion");
}

int GetStoreVersion() {
    return Read("StoreVersion");
}

int GetLobbyVersion() {
    return Read("LobbyVersion");
}

int GetAdvertisementVersion() {
    return Read("AdvertisementVersion");
}

int GetContactsBannerVersion() {
    return Read("ContactsBannerVersion");
}

int GetInitialBalanceVersionTweek() {
    return Read("InitialBalanceVersion");
}

int GetMissionsVersionTweek() {
    return Read("MissionsVersion");
}

int GetBonusCollectorVersionTweek() {
    return Read("BonusCollectorVersion");
}

int GetCurrencyExchangeVersionTweek() {
    return Read("CurrencyExchangeVersion");
}

int RegistrationFlowVersion() {
    return 1;
}

}  // namespace zelto::ZeltoABTweekUtils
