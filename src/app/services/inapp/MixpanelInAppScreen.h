#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// A text of an in-app message of the analytics service.
struct InAppText {
    void ShowIn(Label& label) const;

    std::string text;
    Color color = Color::White();
};

/// Shows such a message as a window with one or two buttons, each of which may open a web address once.
class MixpanelInAppScreen final : public Component {
public:
    struct Message {
        /// Without a text the second button is hidden.
        InAppText title, body, button, secondButton;
        SpritePtr sprite;
        Color backgroundColor;
        std::string url, secondUrl;
    };

    static void Describe(Fields<MixpanelInAppScreen>& layout);

    /// Replaces the message on show.
    void Show(const Message& message);

private:
    void Close();
    void SecondClose();

    Ref<Label> titleTextMesh, messageTextMesh, buttonTextMesh, secondButtonTextMesh;
    Ref<Node> secondButtonObject;
    Ref<Image> image, background;
    std::string currUrl, currSecondUrl;
};

/// Shows such a message as a strip, which opens its web address when it is dismissed.
class MixpanelInAppMiniScreen final : public Component {
public:
    static void Describe(Fields<MixpanelInAppMiniScreen>& layout);

    void Show(const InAppText& title, Color backgroundColor, SpritePtr icon, Color iconColor, std::string url);

private:
    void Close();

    Ref<Label> titleTextMesh;
    Ref<Image> image, background;
    std::string currUrl;
};

}  // namespace zelto
