#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zelto {

class Label;
template <class T>
class Fields;

/// The side menu.
class MenuScreen final : public Component {
public:
    static void Describe(Fields<MenuScreen>& layout);

    /// Such as "Sounds: on".
    static std::string SoundsSwitchText(bool muted);

private:
    void OnEnable() override;
    void OnButtonSoundsSwitchClicked();

    Ref<Label> copyrightText;
};

}  // namespace zelto
