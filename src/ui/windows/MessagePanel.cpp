/*
 * Shows one message at a time from a single shared `Content`. The static calls set its flags, then
 * `Present` stores the texts and opens the window, and `ShowPending` copies the content to the
 * widgets when the component is enabled or the window reopens. The content has to be complete
 * before the window opens. Disabling the component resets it for the next message.
 */
#include "ui/windows/MessagePanel.h"

#include "foundation/Localization.h"
#include "platform/layout/Fields.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kLeastHeight = 1000;
constexpr float kGreatestHeight = 1600;
/// The message that gets the picture of a lost connection, which every window that tells of one shows.
constexpr char kNoConnection[] = "dsc_no_connection";

}  // namespace

void MessagePanel::Describe(Fields<MessagePanel>& layout) {
    layout.Required("panel", &MessagePanel::panel);
    layout.Required("titleText", &MessagePanel::titleText);
    layout.Required("messageText", &MessagePanel::messageText);
    layout.Required("commitText", &MessagePanel::commitText);
    layout.Required("failureIcon", &MessagePanel::failureIcon);
    layout.Required("noConnectionIcon", &MessagePanel::noConnectionIcon);
    layout.Required("newsIcon", &MessagePanel::newsIcon);
    layout.Handler("OnButtonOKClick", &MessagePanel::OnButtonOKClick);
}

MessagePanel::Content& MessagePanel::Pending() {
    return Service<Content>();
}

void MessagePanel::Show(std::string title, std::string message, std::function<void()> onOKClick) {
    // Both flags are written each time, as the shared content may still hold those of an earlier
    // message.
    Pending().isNews = false;
    Pending().isUnknown = false;
    Present(std::move(title), std::move(message), std::move(onOKClick));
}

void MessagePanel::ShowNews(std::string title, std::string message, std::function<void()> onOKClick) {
    Pending().isNews = true;
    Pending().isUnknown = false;
    Present(std::move(title), std::move(message), std::move(onOKClick));
}

void MessagePanel::ShowUnknown(std::string title, std::string message) {
    Pending().isNews = false;
    Pending().isUnknown = true;
    Present(std::move(title), std::move(message), {});
}

void MessagePanel::Retell(std::string message) {
    // Stored even when the window is not open. On an open one the picture is chosen again too,
    // since it depends on the message.
    Pending().message = std::move(message);
    if (!Windows::IsOpen(WindowNames::kMessagePanel)) return;
    if (const Ref<MessagePanel> shown = Windows::Get<MessagePanel>(WindowNames::kMessagePanel)) shown->ShowPending();
}

void MessagePanel::Present(std::string title, std::string message, std::function<void()> onOKClick) {
    Content& content = Pending();
    content.title = std::move(title);
    content.message = std::move(message);
    // The action of a message that is being read stays, but not that of one which is on its way out.
    const QXL_BaseWindow* window = QXL_WindowManager::I().GetWindow(WindowNames::kMessagePanel);
    // A new action replaces the old one in any state. An empty one does so just while the window
    // is closing, so that the earlier message's action cannot run for this one.
    if (onOKClick || (window && window->State() == QXL_WindowStates::Closing)) content.onOKClick = std::move(onOKClick);
    Windows::OpenModal(WindowNames::kMessagePanel);
}

void MessagePanel::ShowFailure(std::string message, std::function<void()> onOKClick) {
    Show("lbl_oops", std::move(message), std::move(onOKClick));
}

void MessagePanel::OnButtonOKClick() {
    // A copy, since the action may set another.
    if (const auto action = Pending().onOKClick) Contain(action);
    Windows::Close(WindowNames::kMessagePanel);
}

void MessagePanel::OnCreate() {
    // A window reopened while it was closing gets its new content through this event.
    if (auto* window = GetComponent<QXL_BaseWindow>()) window->reopened.Subscribe(this, &MessagePanel::ShowPending);
}

void MessagePanel::OnDisable() {
    // Assigning a fresh content drops the action and both flags and brings back the "btn_ok"
    // caption.
    if (auto* content = FindService<Content>()) *content = {};
}

void MessagePanel::ShowPending() {
    const Content& content = Pending();
    // Compares the key before it is localised, so a text that is localised already does not match.
    // News takes precedence over both other conditions, which leaves exactly one of the three
    // icons active.
    const bool noConnection = !content.isNews && (content.isUnknown || content.message == kNoConnection);
    failureIcon->SetActive(!content.isNews && !noConnection);
    noConnectionIcon->SetActive(noConnection);
    newsIcon->SetActive(content.isNews);
    titleText->SetText(Localization::GetString(content.title));
    messageText->SetText(Localization::GetString(content.message));
    commitText->SetText(Localization::GetString(content.commit));
    // Measured after the message is set, since the height depends on it: 700 becomes 1000, 1200
    // stays, and 2000 becomes 1600.
    panel->SetHeight(std::clamp(messageText->PreferredHeight(), kLeastHeight, kGreatestHeight));
}

}  // namespace zelto
