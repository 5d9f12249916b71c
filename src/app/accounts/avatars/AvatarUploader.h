#pragma once

#include <filesystem>

#include "platform/core/Bytes.h"
#include "platform/core/Event.h"
#include "platform/device/ImagePicker.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace zelto {

class Image;
template <class T>
class Fields;

/// Takes every picture that is picked while it is shown, previews it, and makes it the player's avatar when asked.
/// A file that is no picture gets a message and changes nothing. Layouts use the piece `AvatarPicker`.
class AvatarUploader final : public Component {
public:
    /// The edges, in pixels, of the two squares that are stored.
    static constexpr int CROP_AVATAR_SIZE = 128;
    static constexpr int CROP_AVATAR_SIZE_ORIGINAL = 512;

    static void Describe(Fields<AvatarUploader>& layout);

    /// Opens the image picker.
    void Browse();
    bool HoldsPicture() const { return !currBitmap.empty(); }

    /// Shows `sprite`, or nothing, in the preview. The picture that is held stays.
    void UpdateAvatarImage(SpritePtr sprite);

    /// Uploads both squares, stores their addresses in the user's record and starts a reload of the user.
    /// Answers whether the record was changed.
    Task<bool> ConfirmUploadAvatar();

    /// A new picture is held.
    Event<> picked;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnImageSelect(const std::filesystem::path& path, ImageOrientation orientation);

    Ref<Image> avatarImage;
    SpritePtr preview;
    /// The small and the large square, as PNG files.
    Bytes currBitmap, currBitmapOriginal;
};

}  // namespace zelto
