/*
 * Shows the stored message history and hides its loading behind a loader. Show hands the JSON to
 * Init and then opens the window; Init matches rows to messages by position and starts a task that
 * waits for the rows, scrolls to the end and takes the loader away. Rows are kept between calls,
 * so an unchanged message is not rendered again.
 */
#include "app/accounts/messages/MessageScreen.h"

#include <algorithm>

#include "app/accounts/messages/MessageItem.h"
#include "app/accounts/messages/MessageMarkup.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// After this long the texts are shown without the pictures that have yet to come.
constexpr double kPatienceSeconds = 3;
// This wait comes before the scroll even if no row is still rendering.
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void MessageScreen::Describe(Fields<MessageScreen>& layout) {
    layout.Required("scrollView", &MessageScreen::scrollView);
    layout.Required("itemsParent", &MessageScreen::itemsParent);
    layout.Required("itemTemplate", &MessageScreen::itemTemplate);
    layout.Required("loader", &MessageScreen::loader);
    layout.Required("noMessagesText", &MessageScreen::noMessagesText);
    layout.Handler(
        "OnButtonCloseClicked", +[] { Windows::CloseForwards(WindowNames::kMessageScreen); });
}

void MessageScreen::Show() {
    const auto screen = Windows::Get<MessageScreen>(WindowNames::kMessageScreen);
    if (!screen) return;
    screen->Init(GamesparksConfigUpdater::I().MessageHistoryJson());
    Windows::Open(WindowNames::kMessageScreen);
}

void MessageScreen::Init(const std::string& messagesJson) {
    std::size_t count = 0;
    for (const Json& message : Json::Parse(messagesJson)["messages"].Items()) {
        // Other types are passed over without raising `count`, so row indices follow the simple
        // messages alone.
        if (message["msgType"].AsString() != "simple") continue;
        if (count == items.size()) items.emplace_back(itemTemplate.Instantiate<MessageItem>(*itemsParent));
        items[count++]->Init(MessageMarkup::Unescape(message["sender"].AsString()),
                             MessageMarkup::Unescape(message["body"].AsString()));
    }
    // Rows left over from a longer history go from the back: with five rows and three messages,
    // the last two are destroyed.
    for (; items.size() > count; items.pop_back()) items.back()->GetNode().Destroy();
    noMessagesText->SetActive(items.empty());

    // The earlier task must stop, or it could hide the loader while the new rows are still
    // rendering.
    revealing.Stop();
    revealing = RevealWhenRendered();
}

void MessageScreen::OnEnable() {
    // NewMessageBanner reads the same count and hides at zero.
    UserData::I().SetNewMessages(0);
}

Task<> MessageScreen::RevealWhenRendered() {
    loader->SetActive(true);
    const double deadline = Time::Now() + kPatienceSeconds;
    const auto isRendering = [](const Ref<MessageItem>& item) { return item->IsRendering(); };
    // The deadline ends this wait but not the rendering, so late pictures are still added. With no
    // rows the condition holds at once.
    co_await Until([&] { return std::ranges::none_of(items, isRendering) || Time::Now() >= deadline; });
    co_await Seconds(kSettleSeconds);
    scrollView->StopMovement();
    // Zero is the bottom, where the newest message is.
    scrollView->SetVerticalNormalizedPosition(0);
    loader->SetActive(false);
}

}  // namespace zelto
