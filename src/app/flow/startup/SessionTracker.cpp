/*
 * On quitting, sends analytics the user's ID, the URL of the catalogue's current game and the
 * platform sign-in.
 */
#include "app/flow/startup/SessionTracker.h"

#include "app/common/catalogue/CompetitonWexors.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "server/UserData.h"

namespace zelto {

void SessionTracker::OnAppQuit() {
    const UserData& user = UserData::I();
    MixpanelWrapper::I().OnAppQuit(user.UserID(), CompetitonWexors::CurrentWexor().header.url, user.PlatformSignIn());
}

}  // namespace zelto
