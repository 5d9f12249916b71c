#pragma once

#include <functional>
#include <string>

#include "platform/widgets/Label.h"

namespace zelto {

/// The window that tells the player something, mostly a failure.
class MessagePanel final : public Component {
public:
    /// String keys, or texts that are localised already.
    struct Content {
        std::string title;
        std::string message;
        std::string commit = "btn_ok";
        std::function<void()> onOKClick;
        /// Good news, which shows a tick in place of the warning.
        bool isNews = false;
        /// An outcome that is not known for want of an answer, which shows the picture of a lost connection whatever
        /// the words.
        bool isUnknown = false;
    };

    static void Describe(Fields<MessagePanel>& layout);

    /// What the window shows when it next opens. There is one for the process, cleared when the window has closed.
    static Content& Pending();
    /// Sets the content and opens the window with the backdrop. While it is open already, its texts stay.
    static void Show(std::string title, std::string message, std::function<void()> onOKClick = {});
    /// `Show` with the title "lbl_oops".
    static void ShowFailure(std::string message, std::function<void()> onOKClick = {});
    /// `Show` of good news.
    static void ShowNews(std::string title, std::string message, std::function<void()> onOKClick = {});
    /// `Show` of an outcome that is not known.
    static void ShowUnknown(std::string title, std::string message);
    /// Changes the words of the message, on screen at once when it is up.
    static void Retell(std::string message);

    void OnButtonOKClick();

private:
    void OnCreate() override;
    void OnEnable() override { ShowPending(); }
    void OnDisable() override;
    void ShowPending();
    static void Present(std::string title, std::string message, std::function<void()> onOKClick);

    Ref<RectTransform> panel;
    Ref<Label> titleText, messageText, commitText;
    /// One of them is shown: a lost connection has a picture of its own, and good news a tick.
    Ref<Node> failureIcon, noConnectionIcon, newsIcon;
};

}  // namespace zelto
