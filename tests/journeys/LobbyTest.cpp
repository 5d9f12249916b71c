#include "support/app/JourneyTest.h"
namespace zelto {
using LobbyTest = JourneyTest;
TEST_F(LobbyTest, Opens) {
    LaunchToLobby();
    ui.Tap("TabBar/Compete");
    RunFor(0.3);
    Snapshot("FeedTab");
}
}  // namespace zelto
