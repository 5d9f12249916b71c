#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// A row of the mission list, in its own mission's colour.
class MissionItem final : public Component {
public:
    static void Describe(Fields<MissionItem>& layout);

    void Init(const std::string& name, const std::string& status, SpritePtr thunmbailSprite, int currentMission,
              int lastUnlockedMission, int number);

    /// Carries the mission's number.
    Event<int> onMissionSelected;

private:
    void OnButtonPlayClicked() { onMissionSelected.Raise(missionNumber); }

    Ref<Label> nameText, statusText, completePlayButtonText, currentPlayButtonText;
    Ref<Image> thunmbailImage;
    Ref<Node> completePlayButton, currentPlayButton, lockedPlayButton;
    /// Grey while the mission is locked.
    std::vector<Ref<Image>> grayscaleTargets;
    int missionNumber = 0;
};

}  // namespace zelto
