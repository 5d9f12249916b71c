#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class AvatarUploader;
class InputField;
class Label;

/// Edits the player's name, payment e-mail and picture. Nothing is sent before Save, and a failed save keeps the edits.
class SettingsScreen final : public Component {
public:
    static void Describe(Fields<SettingsScreen>& layout);

    /// The window has closed, saved or not.
    Event<> onClose;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { onClose.Raise(); }

    Task<> TryUpdateAvatarPreview();
    void OnAvatarPicked();
    void OnNameChanged(const std::string& name);
    void OnButtonEditAvatarClicked();
    Task<> OnButtonSaveClicked();
    /// The string key of what is wrong with these edits, or null.
    const char* FindProblem(const std::string& currName, const std::string& currEmail) const;
    Task<> Save(std::string currName, std::string currEmail);

    Ref<AvatarUploader> userAvatar;
    Ref<InputField> userNameText, paymentEmailText;
    Ref<Node> spinner;
    Ref<Label> nameRuleText, noticeText, versionText;

    /// What the fields were filled with.
    std::string lastUserName, lastPaymentEmail;
    /// A picture was picked during this opening.
    bool isAvatarUpdated = false;
    Task<> previewLoad;
};

}  // namespace zelto
