#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

class Label;
class SettingsScreen;

/// What the profile screen and the profile tab share: the player's name, kept up to date, and some buttons.
class ProfileView : public Component {
public:
    static void Describe(Fields<ProfileView>& layout);

protected:
    void OnEnable() override;
    /// Called at each enabling, and when the settings have closed.
    virtual void ShowUser();

private:
    void OnDisable() override;

    Ref<Label> nameText;
    Ref<SettingsScreen> settings;
};

}  // namespace zelto
