#pragma once

#include <string>

#include "platform/graphics/Texture.h"
#include "platform/layout/Fields.h"

namespace zelto {

class AvatarDisc;
class Label;

/// One message: its sender, then its paragraphs and pictures as they are written.
class MessageItem final : public Component {
public:
    static void Describe(Fields<MessageItem>& layout);

    /// Starts rendering the message, unless it is the one that the row holds.
    void Init(const std::string& newSender, const std::string& newBody);
    /// True while it waits for a picture.
    bool IsRendering() const { return rendering.IsRunning(); }

private:
    Task<> Render();
    void AddPicture(const TexturePtr& texture, const std::string& link);

    Ref<AvatarDisc> avatarSign;
    Ref<Label> senderText;
    Ref<Node> content;
    Template textTemplate, pictureTemplate;
    Color linkColor;

    std::string sender, body;
    Task<> rendering;
};

}  // namespace zelto
