/*
 * Instantiates scenes from their layouts and compares the names of the windows in them with the
 * names that must be there. WindowsOf does the gathering and also reports a name that occurs twice
 * in one scene. The comparisons ask for supersets, so a scene may hold further windows without
 * failing.
 */
#include "app/flow/AppComponents.h"
#include "platform/layout/Template.h"
#include "support/RuntimeTest.h"
#include "ui/windows/QXL_BaseWindow.h"
#include "ui/windows/WindowNames.h"

namespace zelto {
namespace {

using namespace WindowNames;
using testing::IsSupersetOf;

class WindowsTest : public RuntimeTest {
protected:
    // The layouts name app components, which have to be registered before a template is
    // instantiated.
    WindowsTest() { RegisterAppComponents(); }

    static std::multiset<std::string> WindowsOf(const std::string& scene) {
        // A multiset keeps repeated names; a plain set would merge them and the count below could
        // never exceed 1.
        std::multiset<std::string> names;
        Node& root = Template::Load("scenes/" + scene).InstantiateInactive();
        // The scene is built inactive, so a search of active nodes alone would miss its windows.
        for (const auto* window : root.GetComponentsInChildren<QXL_BaseWindow>(Search::IncludeInactive)) {
            if (!window->NameWindow().empty()) names.insert(window->NameWindow());
        }
        for (const std::string& name : names) EXPECT_EQ(names.count(name), 1) << name << " in " << scene;
        return names;
    }
};

// Opening a window that a scene lacks does nothing at all, so nothing else would notice.
TEST_F(WindowsTest, EachSceneHasTheWindowsThatAreOpenedInSeveral) {
    // StartLoader and Main need these three. PlayScene is held to the second list, which repeats
    // the message panel because that scene needs it too.
    const std::vector<std::string> everywhere = {kMessagePanel, kForceUpdatePanel, kSuspendWarningPanel};
    const std::vector<std::string> aroundGames = {kTopBar,
                                                  kBackpackScreen,
                                                  kPrizeSetCompleteScreen,
                                                  kConfirmPaymentPanel,
                                                  kFailedPaymentPanel,
                                                  kInsufficientFundsPanel,
                                                  kMessagePanel};
    EXPECT_THAT(WindowsOf("StartLoader"), IsSupersetOf(everywhere));
    EXPECT_THAT(WindowsOf("PlayScene"), IsSupersetOf(aroundGames));

    const auto main = WindowsOf("Main");
    EXPECT_THAT(main, IsSupersetOf(everywhere));
    EXPECT_THAT(main, IsSupersetOf(aroundGames));
    // These are asked of Main alone; a window that is opened from another scene as well belongs in
    // one of the lists above.
    EXPECT_THAT(main, IsSupersetOf<std::string>({kLeaderboardScreen, kUserProfilePanel, kPlayersScreen,
                                                 kClaimMysteryBoxPanel, kConfirmBoxPurchase}));
}

}  // namespace
}  // namespace zelto
