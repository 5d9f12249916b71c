#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// Fades in from black with the mission that the player has unlocked.
class MissionCompleteScreen final : public Component {
public:
    static void Describe(Fields<MissionCompleteScreen>& layout);

    /// The name and the description are shown as they are.
    Task<> Init(int missionNumber, std::string missionName, std::string missionDesc);

private:
    void OnEnable() override;
    void OnButtonCloseClicked();

    Ref<Label> missionNumberText, missionNameText, missionDescText;
    Ref<Image> missionThumnbailImage, fadeImage;
    float fadeInDuration = 1;
};

}  // namespace zelto
