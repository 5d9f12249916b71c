/*
 * Follows messages from their arrival to the links inside them, for pushed messages as well as for
 * in-app panels. Push and ShowHistory are the two ways in: the first goes through the server and
 * the unread count, the second hands a made-up history straight to the message window. WaitForRows
 * must come before the rows are read or tapped. Addresses that leave the app collect in `opened`
 * over a whole test, so the later checks see the earlier taps too.
 */
#include "app/accounts/messages/MessageScreen.h"
#include "app/lobby/LobbyScreen.h"
#include "app/services/inapp/MixpanelInAppScreen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "support/app/ProfileJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

class MessagesTest : public ProfileJourneyTest {
protected:
    void Push(const std::string& sender, const std::string& body) {
        // The count is taken before the push and the wait is for any rise above it, so Push also
        // works while older messages are still unread.
        const int unread = UserData::I().NewMessages();
        server.PushMessage(player.id, sender, body);
        WaitUntil([&] { return UserData::I().NewMessages() > unread; }, "the message", 60);
    }

    // The window opens before its rows are there. They can be read once the loader has gone.
    void WaitForRows() {
        WaitForWindow("MessageScreen");
        WaitForClosed("MessageScreen/loader");
    }

    /// Taps those words of the paragraph that reads `text`.
    void TapWords(const std::string& text, const std::string& words) {
        // `text` must be the whole paragraph as shown and must contain `words`, of which the first
        // occurrence is used. Words that wrap over several lines give several rectangles, and the
        // tap goes to the first.
        Label& label = ui.Get<Label>(text);
        const std::size_t begin = text.find(words);
        const Rect place = label.Block().SelectionRects(begin, begin + words.size()).at(0);
        ui.TapAt(label.GetRect().LocalToScreen(place.Center()));
    }

    void ShowHistory(std::initializer_list<Json> messages) {
        Windows::Get<MessageScreen>("MessageScreen")->Init(Json::Object({{"messages", Json::Array(messages)}}).Dump());
    }

    // Rows appear for the type "simple". The tests pass another type to check that such a message
    // is left out.
    static Json Message(const std::string& sender, const std::string& body, const char* type = "simple") {
        return Json::Object({{"msgType", type}, {"sender", sender}, {"body", body}});
    }
};

TEST_F(MessagesTest, APushedMessageIsCountedReadAndItsLinksFollowed) {
    LaunchAndWatch();
    Push("Mia", R"(See <a href="https://example.com/news" text="the news"> or )"
                R"(<a href="mixpanelzelto://screen-shop" text="shop">.)");
    EXPECT_TRUE(ui.Shows("TabBar/1"));
    Snapshot("NewMessageBanner");
    ui.Tap("btn_read_message");
    WaitForRows();
    Snapshot("MessageScreen");
    EXPECT_EQ(UserData::I().NewMessages(), 0);
    const std::string text = "See the news or shop.";
    // Exactly one, so that a message shown twice fails as well as a missing one.
    EXPECT_EQ(std::ranges::count(ui.Texts("MessageScreen"), text), 1);

    TapWords(text, "See");
    TapWords(text, "the news");
    // One address after two taps: "See" is plain text and opens nothing, while "the news" opens
    // its link.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/news"});
    // This link is followed inside the app. It closes the messages and leads to the store tab.
    TapWords(text, "shop");
    WaitForClosed("MessageScreen");
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kStoreTab);

    // The profile tab opens what is unread; the banner can dismiss it.
    Push("Mia", "Again");
    ui.Tap("TabBar/btn_tab_profile");
    WaitForRows();
    ui.Tap("MessageScreen/Back");
    Push("Mia", "And again");
    // The message is unread, but the profile tab shows no banner for it. The banner appears after
    // the change to the arcade, where it can be closed.
    EXPECT_FALSE(ui.Shows("lbl_new_message"));
    ui.Tap("TabBar/btn_tab_arcade");
    ui.Tap("newMessageBanner/Close");
    EXPECT_EQ(UserData::I().NewMessages(), 0);
    EXPECT_FALSE(ui.Shows("lbl_new_message"));
}

TEST_F(MessagesTest, RowsFollowTheHistoryWhateverItsSendersWrite) {
    LaunchToProfile();
    ui.Tap("ProfileTab/Messages");
    WaitForRows();
    const std::string picture = server.Url() + "/storage/banner-boxes.png";
    ShowHistory({Message("", R"(a<image href="file:///etc/passwd"><image href="http://">b)"),
                 Message("x", "y", "other"),
                 Message("<b>eve", R"(Hi <b>there</b>, <script>go()</script> <color=#FF8A00>say \"<i>hi</i>\")"),
                 Message("Bob", R"(<a href="file:///bin/sh" img=")" + picture + "\">")});
    WaitForRows();
    const std::string shown = R"(Hi there, <script>go()</script> say "hi")";
    // The first message is left with "a b", because neither of its pictures has a usable address.
    // The second has another type and gives no row. The others show the sender's first character,
    // the name and the body: "<" for "<b>eve", whose name is not read as markup, and "B" for Bob.
    EXPECT_EQ(ui.Text("itemsParent"), "a b < <b>eve " + shown + " B Bob");
    // Only the label's own styles are markup.
    EXPECT_THAT(ui.Get<Label>(shown).Text(), testing::StartsWith("Hi <b>there</b>"));
    othersWords = {"Hi there", "script", "go()", "say", "hi"};
    Snapshot("MessageScreen-styles");
    // The picture comes from the server, but its link names a local file, so a tap on it must open
    // nothing.
    ui.Tap("itemsParent/Picture");
    EXPECT_TRUE(opened.empty());

    ShowHistory({Message("Bob", "<image href=\"" + picture + "\">")});
    WaitForRows();
    EXPECT_EQ(ui.Text("itemsParent"), "B Bob");
    // A picture that is not part of a link takes no taps.
    EXPECT_FALSE(ui.CanTap("itemsParent/Picture"));

    ShowHistory({});
    WaitForRows();
    EXPECT_TRUE(ui.Shows("noMessagesText"));
    Snapshot("MessageScreen-empty");
}

TEST_F(MessagesTest, ThePanelsOfInAppMessagesOpenTheLinkOfTheirButton) {
    LaunchAndWatch();
    const auto screen = Windows::Get<MixpanelInAppScreen>("MixpanelInAppScreen");
    MixpanelInAppScreen::Message message{.title = {"Double tickets"},
                                         .body = {"Every run pays twice as much this weekend."},
                                         .button = {"Tell me more", Color::Hex(0x14112B)},
                                         .backgroundColor = Color::Hex(0x2F2A5C),
                                         .secondUrl = "https://example.com/second"};
    // The analytics service writes these.
    othersWords = {"Double tickets", "Every run pays twice as much this weekend.", "Tell me more", "Later",
                   "A new cup has begun"};
    screen->Show(message);
    EXPECT_FALSE(ui.Shows("secondButtonObject"));
    ui.Tap("Tell me more");
    WaitForClosed("MixpanelInAppScreen");

    message.secondButton = {"Later"};
    screen->Show(message);
    ui.Settle();
    Snapshot("MixpanelInAppScreen");
    ui.Tap("Later");
    WaitForClosed("MixpanelInAppScreen");

    // The search includes inactive objects, since the mini screen need not be active before its
    // first message.
    Scene::FindComponent<MixpanelInAppMiniScreen>(Search::IncludeInactive)
        ->Show({"A new cup has begun"}, Color::Hex(0x7B5CFF), nullptr, Color::White(), "https://example.com/cup");
    RunFrame();
    Snapshot("MixpanelInAppMiniScreen");
    ui.Tap("A new cup has begun");
    EXPECT_FALSE(ui.Shows("A new cup has begun"));
    // The large panel was shown and closed by a tap twice, yet its address appears once, followed
    // by that of the mini screen.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/second", "https://example.com/cup"}));
}

}  // namespace
}  // namespace zelto
