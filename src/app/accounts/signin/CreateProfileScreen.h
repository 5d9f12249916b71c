#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zelto {

class AvatarUploader;
class InputField;
class Label;
class LoginScreen;
template <class T>
class Fields;

/// A new player's last sign-in step: a name, a picture and, in the first flow, a referral code.
class CreateProfileScreen final : public Component {
public:
    static void Describe(Fields<CreateProfileScreen>& layout);

private:
    /// What the fields held, lower-cased, when Finish was pressed. Later edits do not reach a running press.
    struct Entry {
        std::string userName;
        std::string referralCode;
    };

    void OnNameChanged(const std::string& name);
    void SelectAvatar();
    void OnButtonBackClicked();
    void OnButtonFinishClicked();

    Task<> UploadAndSubmit(Entry entry);
    void DemandAvatarAndSubmit(const Entry& entry);
    Task<> SubmitName(Entry entry);
    Task<> SubmitReferral(Entry entry);
    Task<> FinishCreateProfile(Entry entry);

    Ref<LoginScreen> loginScreen;
    Ref<InputField> userNameText;
    /// Only in the first flow.
    Ref<InputField> referralText;
    Ref<Label> nameRuleText;
    Ref<AvatarUploader> avatar;
    Ref<Node> spinner;
};

}  // namespace zelto
