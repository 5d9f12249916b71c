#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace zelto {

class AvatarUploader;
class Button;
template <class T>
class Fields;

/// Demands an avatar, and uploads a picture as soon as it is picked. The player cannot close it.
class ForceAvatarUploadPanel final : public Component {
public:
    static void Describe(Fields<ForceAvatarUploadPanel>& layout);

    /// Runs once, after an upload, and has to close the window. Without it the window closes itself.
    std::function<void()> onUpload;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnButtonUploadClicked();
    Task<> Upload();
    void SetBusy(bool busy);

    Ref<AvatarUploader> avatar;
    Ref<Button> uploadAvatar;
    Ref<Node> spinner;
};

}  // namespace zelto
