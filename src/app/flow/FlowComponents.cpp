/*
 * Lists the components of this folder for the registry, from the splash and loading screens to the
 * play scene. `RegisterAppComponents` calls it last, after the other folders' lists. A new
 * component needs its include above as well as its own line below, because `Add` takes the type
 * itself.
 */
#include "app/flow/AppComponents.h"
#include "app/flow/GameFetchCover.h"
#include "app/flow/PlayManager.h"
#include "app/flow/PlaySceneInit.h"
#include "app/flow/PlaySceneManager.h"
#include "app/flow/developer/TestGamesparksPanel.h"
#include "app/flow/links/DeepLinkScreenManager.h"
#include "app/flow/startup/ForceUpdatePanel.h"
#include "app/flow/startup/LoadingScreen.h"
#include "app/flow/startup/MainSceneInit.h"
#include "app/flow/startup/SplashScreen.h"
#include "app/flow/startup/StartLoader.h"
#include "app/flow/startup/StartLoaderTipText.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterFlowComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<DeepLinkScreenManager>();
    registry.Add<GameFetchCover>();
    registry.Add<ForceUpdatePanel>();
    registry.Add<LoadingScreen>();
    registry.Add<MainSceneInit>();
    registry.Add<SplashScreen>();
    registry.Add<StartLoader>();
    registry.Add<StartLoaderTipText>();
    registry.Add<PlayManager>();
    registry.Add<PlaySceneInit>();
    registry.Add<PlaySceneManager>();
    // This type has no include under its own name; it comes in through one of the headers above.
    registry.Add<GSTestPurchaseButtonItem>();
    registry.Add<TestGamesparksPanel>();
}

}  // namespace zelto
