/*
 * Asks the shared AvatarManager for a picture while the node is enabled and gives its claim back
 * when disabled. The address outlives a disable, so enabling asks again.
 */
#include "app/accounts/avatars/AvatarBinding.h"

#include "app/accounts/avatars/AvatarManager.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"

namespace zelto {

void AvatarBinding::Describe(Fields<AvatarBinding>& layout) {
    layout.Required("placeholder", &AvatarBinding::placeholder);
}

void AvatarBinding::SetAvatar(std::string url) {
    avatarUrl = std::move(url);
    if (GetNode().IsActive()) AvatarManager::I().RequestAvatar(*this, avatarUrl);
}

void AvatarBinding::ApplyTexture(const TexturePtr& texture) {
    placeholder->SetSprite(Sprite::Create(texture));
    placeholder->SetActive(texture != nullptr);
}

void AvatarBinding::OnEnable() {
    if (!Strings::IsBlank(avatarUrl)) AvatarManager::I().RequestAvatar(*this, avatarUrl);
}

void AvatarBinding::OnDisable() {
    // Inited is asked first, so that a late disable does not call on a manager that is not there.
    if (AvatarManager::Inited()) AvatarManager::I().ReleaseAvatar(*this, avatarUrl);
}

}  // namespace zelto
