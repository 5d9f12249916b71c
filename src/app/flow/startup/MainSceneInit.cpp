#include "app/flow/startup/MainSceneInit.h"

#include "app/flow/startup/TimeElapsedManager.h"
#include "app/services/AdsManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void MainSceneInit::OnCreate() {
    MixpanelWrapper::I().ReportLoadingTimes(TimeElapsedManager::I().ReadAllAndStop());
    Time::SetTargetFrameRate(kFrameRate);
    AdsManager::I().InitAdsNetwork();
}

void MainSceneInit::Start() {
    if (UserData::I().IsLogin()) Windows::Open(WindowNames::kLobbyScreen);
}

}  // namespace zelto
