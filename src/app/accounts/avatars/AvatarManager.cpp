/*
 * Shares one texture per avatar address among the bindings that show it. A request files the
 * binding under its address and either applies the kept texture at once or starts a load that
 * stores the texture in the entry and then applies it. A release takes the binding out again and
 * may drop the entry.
 */
#include "app/accounts/avatars/AvatarManager.h"

#include "app/accounts/avatars/AvatarBinding.h"
#include "content/Pictures.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

void Detach(std::vector<Ref<AvatarBinding>>& bindings, const AvatarBinding& binding) {
    // Null references go in the same sweep, so they cannot make an unused entry look used in
    // `ReleaseAvatar`.
    std::erase_if(bindings, [&](const Ref<AvatarBinding>& held) { return !held || held == &binding; });
}

}  // namespace

Task<TexturePtr> AvatarManager::LoadAvatar(std::string avatarUrl) {
    if (!avatarUrl.starts_with("http://") && !avatarUrl.starts_with("https://")) co_return nullptr;
    co_return co_await Pictures::Load(avatarUrl, AssetGroup::kUserIcon);
}

void AvatarManager::RequestAvatar(AvatarBinding& binding, const std::string& avatarUrl) {
    // A binding leaves every list before it joins one, so it is filed under one address at most. A
    // blank address just takes it out.
    for (auto& [url, avatar] : loadedAvatars) Detach(avatar.bindings, binding);
    if (Strings::IsBlank(avatarUrl)) return;

    AvatarData& avatar = loadedAvatars[avatarUrl];
    avatar.bindings.emplace_back(binding);
    if (avatar.avatarTexture) return binding.ApplyTexture(avatar.avatarTexture);
    Deliver(binding, avatarUrl);
}

void AvatarManager::ReleaseAvatar(AvatarBinding& binding, const std::string& avatarUrl) {
    const auto avatar = loadedAvatars.find(avatarUrl);
    if (avatar == loadedAvatars.end()) return;
    Detach(avatar->second.bindings, binding);
    // An unbound entry goes when there are 21; with 20 it stays, texture included, for the next
    // request.
    if (avatar->second.bindings.empty() && loadedAvatars.size() > MAX_UNUSED_AVATARS_COUNT) loadedAvatars.erase(avatar);
}

Task<> AvatarManager::Deliver(Ref<AvatarBinding> binding, std::string avatarUrl) {
    const TexturePtr texture = co_await LoadAvatar(avatarUrl);
    if (!texture) co_return;
    // The entry may have been erased during the load, and `operator[]` alone would create it anew.
    if (loadedAvatars.contains(avatarUrl)) loadedAvatars[avatarUrl].avatarTexture = texture;
    // The binding may have gone or moved on meanwhile; a late picture must not cover that of its
    // present address.
    if (binding && binding->AvatarUrl() == avatarUrl) binding->ApplyTexture(texture);
}

}  // namespace zelto
