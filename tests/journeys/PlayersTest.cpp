/*
 * Exercises the players screen: the list and search that the server answers, and the address book
 * that is read from contacts.json. A test opens the screen, taps by names relative to it and
 * compares the names on the rows of a block. The server is changed through its sandbox, the
 * contacts by rewriting the file before the connect button is tapped. Both blocks start with five
 * rows and grow with btn_see_more.
 */
#include "app/accounts/players/PlayersScreenItem.h"
#include "app/accounts/players/WexorUsersStorage.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressOpener.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;
using Names = std::vector<std::string>;

// Several numbers of one contact are parted by "||". The entries with a blank name or no number
// field never reach the list, while Zed Able, whose number is only the separator, is listed but
// cannot be invited.
constexpr const char* kContacts = R"([
    {"firstName": "Bob", "lastName": "Lee", "phoneNumber": "||+1 (555) 010-42?body=x||777"},
    {"firstName": "42 Club", "phoneNumber": "42"},
    {"firstName": " ", "lastName": "Nameless", "phoneNumber": "1"},
    {"firstName": "Zed", "lastName": "Able", "phoneNumber": "||"},
    {"firstName": "Numberless"},
    {"firstName": "Lee", "phoneNumber": "3"},
    {"firstName": "bob", "phoneNumber": "4"},
    {"firstName": "Ann", "lastName": "Lee", "phoneNumber": "5"},
    {"firstName": "Мария", "lastName": "Преображенская-Воскресенская", "phoneNumber": "6"}])";

class PlayersTest : public JourneyTest {
protected:
    void SetUp() override { LaunchToLobby(); }

    void OpenPlayers() {
        Windows::OpenModal("PlayersScreen");
        WaitForWindow("PlayersScreen");
        Settle();
    }

    // Settles the interface and then the app, so that a caller can read the rows right after a
    // tap.
    void Tap(const std::string& target) {
        ui.Tap("PlayersScreen/" + target);
        ui.Settle();
        Settle();
    }

    /// The names on the rows that a block shows.
    Names NamesIn(const std::string& block) {
        Names names;
        for (const auto* row : ui.Get("PlayersScreen/" + block).GetComponentsInChildren<PlayersScreenItem>()) {
            // The trim removes the space that is left over when a contact has no last name, as in
            // "Lee ".
            names.push_back(Strings::Trim(row->FirstName() + " " + row->LastName()));
        }
        return names;
    }

    void Search(const std::string& text) {
        ui.Type("filerField", text);
        // Longer than the pause in typing that the search waits for; after 0.5 seconds the search
        // is still pending.
        RunFor(1.2);
    }

    static void WriteContacts(const std::string& json) {
        // A fatal assertion leaves only this helper, and needs it to return void; the calling test
        // goes on.
        ASSERT_TRUE(Files::WriteText(Service<Folders>().data / "contacts.json", json));
    }
};

TEST_F(PlayersTest, APlayerIsFoundOnTheServerFollowedAndSeenOnTheBoard) {
    const std::string handle = server.Document("users", "r140")["handle"].AsString();
    server.AddScore("r140", "/wexors/cloud-hopper-1", 12);
    UserData::I().leaderboardHintShowed = true;
    Windows::Open("LeaderboardScreen");
    ui.Tap("btn_board_following");
    ui.Tap("btn_find_my_friends");
    WaitForWindow("PlayersScreen");
    Settle();
    Snapshot("PlayersScreen");
    EXPECT_EQ(NamesIn("players").size(), 5);

    ui.Type("filerField", "nobod");
    RunFor(0.5);
    EXPECT_TRUE(ui.Shows("players/loadingBanner")) << "The search waits for a pause in typing";
    Search("nobody");
    EXPECT_TRUE(ui.Shows("No players found")) << "The server has answered, though the field is still being edited";
    EXPECT_FALSE(ui.Shows("players/loadingBanner"));
    Snapshot("PlayersScreen-nobody-found");

    // Only the first letter is raised, so the match has to ignore case while the row still shows
    // the handle as stored.
    Search(Strings::ToUpper(handle.substr(0, 1)) + handle.substr(1));
    EXPECT_EQ(NamesIn("players"), Names{handle});
    Tap("btn_follow");
    EXPECT_TRUE(ui.Shows("PlayersScreen/btn_unfollow"));
    EXPECT_EQ(server.Documents("follows").Size(), 1);

    Tap("searchCancelButton");
    EXPECT_EQ(NamesIn("players").size(), 5);
    Tap("closeButton");
    EXPECT_TRUE(ui.Shows("followersContainer/" + handle));
}

TEST_F(PlayersTest, TheListHoldsTheOthersAndATapOnOneShowsTheirProfile) {
    OpenPlayers();
    Tap("players/btn_see_more");
    // The player is the newest on the server's list, whose first page this is.
    EXPECT_THAT(NamesIn("players"), testing::Not(testing::Contains(player.handle)));

    const std::string handle = server.Document("users", "r140")["handle"].AsString();
    Search(handle);
    Tap("players/" + handle);
    WaitForWindow("UserProfilePanel");
    EXPECT_TRUE(ui.Shows("UserProfilePanel/" + handle));
    Snapshot("PlayersScreen-profile");
}

TEST_F(PlayersTest, MorePlayersLoadInPlaceAndNoneIsListedTwice) {
    // Two openings of the screen each have a request to leave hanging. When both are released,
    // their answers must not add the same page twice.
    server.Inject({.pattern = "/api/users?", .kind = Fault::Kind::Hang, .times = 2});
    OpenPlayers();
    Tap("closeButton");
    OpenPlayers();
    server.ClearFaults();
    Settle();
    Tap("players/btn_see_more");
    EXPECT_EQ(NamesIn("players").size(), 19);  // A page of 20, without the player.

    Tap("btn_load_more");
    // Read after the second page has come: a large offset shows that the list kept its place and
    // did not jump back to the top.
    const float scrolled = ui.Get<ScrollView>("allScroll").Content()->AnchoredPosition().y;
    Snapshot("PlayersScreen-players");
    EXPECT_GT(scrolled, 1000);
    const Names names = NamesIn("players");
    // The 19 rows of the first page and 20 more. Index 19 is thus the first row of the second page
    // and must follow on without a gap.
    ASSERT_EQ(names.size(), 39);
    EXPECT_EQ(names[19], server.Document("users", "r20")["handle"].AsString());

    Search("PIXEL");
    EXPECT_EQ(NamesIn("players").size(), 3);
    EXPECT_FALSE(ui.Shows("btn_load_more"));
    Tap("backButton");
    EXPECT_EQ(NamesIn("players").size(), 5);
    EXPECT_TRUE(ui.Shows("findBanner"));
}

TEST_F(PlayersTest, APageThatNeverComesEndsInAnEmptyBlock) {
    server.Inject({.pattern = "/api/users?", .kind = Fault::Kind::Hang});
    OpenPlayers();
    EXPECT_TRUE(ui.Shows("players/loadingBanner"));
    WaitForText("No players found");
}

TEST_F(PlayersTest, PagingEndsBeyondFiveHundredPlayers) {
    WexorUsersStorage& storage = WexorUsersStorage::I();
    // A full page of one repeated handle has to shrink to a single user.
    const std::vector<Json> repeats(WexorUsersStorage::MAX_USERS, Json::Object({{"handle", "twin"}}));
    AnswerNext("/api/users?", Json::Object({{"objects", Json::ArrayOf(repeats)}}).Dump());
    EXPECT_EQ(Await(storage.LoadNextUsersChunk(500)).size(), 1);

    AnswerNext("/api/users?", R"({"objects": [{"handle": "last"}]})");
    EXPECT_EQ(Await(storage.LoadNextUsersChunk(20)).size(), 1);
    // No answer is prepared for this call: the end of the paging shows in its having nothing left
    // to run.
    EXPECT_FALSE(storage.LoadNextUsersChunk(20).IsRunning());
}

TEST_F(PlayersTest, AContactIsInvited) {
    Names opened;
    Service<AddressOpener>().opened.Subscribe(this, [&](const std::string& address) { opened.push_back(address); });
    WriteContacts(kContacts);
    OpenPlayers();
    Tap("btn_connect_contacts");
    Snapshot("PlayersScreen-connected");
    // The first five usable contacts in the order of the file, before btn_see_more sorts them.
    const Names bookOrder = {"Bob Lee", "42 Club", "Zed Able", "Lee", "bob"};
    EXPECT_EQ(NamesIn("contacts"), bookOrder);

    Tap("contacts/btn_invite");
    ASSERT_EQ(opened.size(), 1);
    // The first number of Bob Lee, "+1 (555) 010-42?body=x", becomes 1555010-42%3Fbody%3Dx. The
    // plus, spaces and brackets go, and the question mark and equals sign are escaped, so that a
    // number cannot add its own body to the address.
    EXPECT_TRUE(opened[0].starts_with("sms:1555010-42%3Fbody%3Dx?body=Come%20and")) << opened[0];
    EXPECT_TRUE(Strings::Contains(opened[0], "code%20player"));

    Tap("contacts/btn_see_more");
    Snapshot("PlayersScreen-contacts");
    // Sorted by last name, or by the first name where there is no last: Able, bob, three times
    // Lee, then the Cyrillic name. A name that begins with a digit goes to the end, under "#".
    EXPECT_EQ(NamesIn("contacts"),
              (Names{"Zed Able", "bob", "Ann Lee", "Bob Lee", "Lee", "Мария Преображенская-Воскресенская", "42 Club"}));
    EXPECT_EQ(ui.Texts("contactsNavColumn"), (Names{"A", "B", "L", "П", "#"}));
    Tap("contactsNavColumn/#");
    // "ab" leaves Zed Able as the row to invite, and the count of opened addresses has to stay at
    // 1.
    ui.Type("filerField", "ab");
    Tap("contacts/btn_invite");
    EXPECT_EQ(opened.size(), 1) << "Zed Able has no number.";
    ui.Type("filerField", "abc");
    // Checked with no wait after the typing: contacts are filtered at once, unlike the search on
    // the server.
    EXPECT_TRUE(ui.Shows("lbl_no_contacts_found"));

    Tap("backButton");
    Tap("closeButton");
    OpenPlayers();
    // The contacts are back without another tap on the connect button, in the order of the book
    // and without the filter.
    EXPECT_EQ(NamesIn("contacts"), bookOrder);
    EXPECT_FALSE(ui.Shows("findBanner"));
}

TEST_F(PlayersTest, AnUnreadableAddressBookCanBeTriedAgain) {
    ExpectError("[ZeltoTelephony]: contacts error");
    WriteContacts("rubbish");
    OpenPlayers();
    Tap("btn_connect_contacts");
    Snapshot("PlayersScreen-no-contacts");
    EXPECT_TRUE(ui.Shows("lbl_no_contacts_found"));

    WriteContacts(R"([{"firstName": "Ann", "phoneNumber": "5"}])");
    // The screen is closed and opened again so that the connect button can be tapped a second
    // time, now with a readable file.
    Tap("closeButton");
    OpenPlayers();
    Tap("btn_connect_contacts");
    EXPECT_EQ(NamesIn("contacts"), Names{"Ann"});
}

}  // namespace
}  // namespace zelto
