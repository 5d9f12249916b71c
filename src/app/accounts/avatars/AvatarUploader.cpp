/*
 * Turns a picked image file into two upright square PNGs and, when asked, stores them as the
 * player's avatar. While the component is enabled, a pick fills both byte buffers and the preview
 * and then raises `picked`; a confirmation sends the bytes that are held at that moment. The
 * upload runs in a fixed order: a policy for each file, the two files, then the user's record. The
 * first failure ends it with false.
 */
#include "app/accounts/avatars/AvatarUploader.h"

#include "foundation/Extensions.h"
#include "foundation/Texture2DExtensions.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Image.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/MessagePanel.h"

namespace zelto {
namespace {

namespace ApiRequest = ZeltoBuilder::ApiRequest;

/// The storage's permission to upload one file.
struct UploadPolicy {
    std::string Address() const { return ZeltoBuilder::ApiConsts::AwsUrl() + key; }

    std::string key, policy, signature;
};

// An answer without a key counts as a failure, like a failed request, because the address of the
// uploaded file is built from that key.
Task<std::optional<UploadPolicy>> GetPolicy() {
    const HTTPReply reply = co_await ApiRequest::GetUploadPolicyAsync("png");
    if (!Succeeded(reply)) co_return std::nullopt;
    const Json first = reply->DataAsJson()["objects"][0];
    if (first["key"].AsString().empty()) co_return std::nullopt;
    co_return UploadPolicy{first["key"].AsString(), first["policy"].AsString(), first["signature"].AsString()};
}

Task<HTTPReply> Upload(const Bytes& png, const UploadPolicy& permission) {
    return ApiRequest::UploadAssetAsync(png, permission.key, permission.policy, permission.signature, "image/png");
}

// Takes the bytes by value, so the coroutine has its own while it is suspended, even if another
// picture is picked in the meantime.
Task<bool> UploadAvatar(Bytes small, Bytes large) {
    const auto forSmall = co_await GetPolicy();
    if (!forSmall) co_return false;
    const auto forLarge = co_await GetPolicy();
    if (!forLarge) co_return false;
    if (!Succeeded(co_await Upload(large, *forLarge))) co_return false;
    if (!Succeeded(co_await Upload(small, *forSmall))) co_return false;
    // The record changes last, so a failed upload leaves it with its earlier addresses.
    if (!Succeeded(co_await ApiRequest::ChangeUserAvatarAsync(forSmall->Address(), forLarge->Address())))
        co_return false;
    UserData::I().ReloadUser();
    co_return true;
}

// Shrinks first and turns second, so the turn works on the small square and not on the full
// photograph. Orientations without a case are returned unturned.
TexturePtr UprightSquare(const Texture& picture, int edge, ImageOrientation orientation) {
    const TexturePtr square = Texture2DExtensions::Thumbnail(picture, edge);
    switch (orientation) {
        case ImageOrientation::Down: return Extensions::FlipTexture(*square, true);
        case ImageOrientation::Left: return Extensions::Rotate(*square, false);
        case ImageOrientation::Right: return Extensions::Rotate(*square, true);
        default: return square;
    }
}

}  // namespace

void AvatarUploader::Describe(Fields<AvatarUploader>& layout) {
    layout.Required("avatarImage", &AvatarUploader::avatarImage);
}

void AvatarUploader::Browse() {
    Service<ImagePicker>().Browse();
}

void AvatarUploader::UpdateAvatarImage(SpritePtr sprite) {
    avatarImage->SetSprite(std::move(sprite));
}

Task<bool> AvatarUploader::ConfirmUploadAvatar() {
    if (!HoldsPicture() || !co_await UploadAvatar(currBitmap, currBitmapOriginal)) co_return false;
    // Puts the held picture back, in case a caller has put another sprite in the preview since the
    // pick.
    UpdateAvatarImage(preview);
    co_return true;
}

void AvatarUploader::OnEnable() {
    Service<ImagePicker>().selected.Subscribe(this, &AvatarUploader::OnImageSelect);
}

void AvatarUploader::OnDisable() {
    // The lookup may give null here, and then there is nothing to unsubscribe from.
    if (auto* picker = FindService<ImagePicker>()) picker->selected.Unsubscribe(this);
}

void AvatarUploader::OnImageSelect(const std::filesystem::path& path, ImageOrientation orientation) {
    const TexturePtr picture = Texture::Decode(Files::ReadText(path).value_or(""));
    // This check comes before any field is written, so a failed decode leaves the earlier bytes
    // and preview in place.
    if (!picture) return MessagePanel::ShowFailure("dsc_avatar_error");

    const TexturePtr large = UprightSquare(*picture, CROP_AVATAR_SIZE_ORIGINAL, orientation);
    currBitmap = ToBytes(UprightSquare(*picture, CROP_AVATAR_SIZE, orientation)->EncodePng());
    currBitmapOriginal = ToBytes(large->EncodePng());
    preview = Sprite::Create(large);
    UpdateAvatarImage(preview);
    // Raised last, because a listener may confirm at once, as `ForceAvatarUploadPanel` does, and
    // needs the new bytes in place.
    picked.Raise();
}

}  // namespace zelto
