/*
 * Fills one row of the message list from a sender and a raw body. Init compares and stores the
 * two, then starts Render, a coroutine that adds the parsed blocks to the content node one after
 * another and pauses at each picture. The stored task is what the screen polls to learn whether
 * the row is done.
 */
#include "app/accounts/messages/MessageItem.h"

#include <algorithm>

#include "app/accounts/avatars/AvatarDisc.h"
#include "app/accounts/avatars/AvatarManager.h"
#include "app/accounts/messages/ImageWithUrl.h"
#include "app/accounts/messages/MessageMarkup.h"
#include "platform/widgets/AspectRatioFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

/// Width over height. A picture beyond these is cropped, so that none is a sliver or fills several screens.
constexpr float kTallestPicture = 0.6f, kWidestPicture = 6;

}  // namespace

void MessageItem::Describe(Fields<MessageItem>& layout) {
    layout.Required("avatarSign", &MessageItem::avatarSign);
    layout.Required("senderText", &MessageItem::senderText);
    layout.Required("content", &MessageItem::content);
    layout.Required("textTemplate", &MessageItem::textTemplate);
    layout.Required("pictureTemplate", &MessageItem::pictureTemplate);
    layout.Required("linkColor", &MessageItem::linkColor);
}

void MessageItem::Init(const std::string& newSender, const std::string& newBody) {
    // A repeated message returns here, so the pictures that have already loaded stay in place.
    if (newSender == sender && newBody == body) return;
    sender = newSender;
    body = newBody;
    // An earlier render must end first, or its awaited picture would be added among the blocks of
    // the new body.
    rendering.Stop();
    rendering = Render();
}

Task<> MessageItem::Render() {
    content->DestroyChildren();
    avatarSign->SetName(sender);
    senderText->SetText(sender);
    for (const MessageMarkup::Block& block : MessageMarkup::Parse(body, linkColor)) {
        if (block.pictureUrl.empty()) {
            textTemplate.Instantiate<Label>(*content).SetText(block.text);
        } else if (const TexturePtr texture = co_await AvatarManager::LoadAvatar(block.pictureUrl)) {
            AddPicture(texture, block.link);
        }
    }
}

void MessageItem::AddPicture(const TexturePtr& texture, const std::string& link) {
    Node& picture = pictureTemplate.Instantiate(*content);
    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // A texture of 1200 by 100 has aspect 12 and is held to 6.
    picture.GetComponent<AspectRatioFitter>()->SetAspectRatio(std::clamp(aspect, kTallestPicture, kWidestPicture));
    picture.GetComponent<Image>()->SetSprite(Sprite::Create(texture));
    picture.GetComponent<ImageWithUrl>()->SetUrl(link);
}

}  // namespace zelto
