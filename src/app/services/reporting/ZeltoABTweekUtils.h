#pragma once

/// The A/B values. Every read asks the activity again.
namespace zelto::ZeltoABTweekUtils {

int GetStagesVersionTweek();
int GetStoreVersion();
int GetLobbyVersion();
int GetAdvertisementVersion();
int GetContactsBannerVersion();
int GetInitialBalanceVersionTweek();
int GetMissionsVersionTweek();
int GetBonusCollectorVersionTweek();
int GetCurrencyExchangeVersionTweek();

/// This experiment is decided: always 1, the second sign-in flow.
int RegistrationFlowVersion();

}  // namespace zelto::ZeltoABTweekUtils
