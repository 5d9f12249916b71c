#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

/// Lists the arcade's missions, and makes the one that the player picks the current one.
class MissionListScreen final : public Component {
public:
    static void Describe(Fields<MissionListScreen>& layout);

    /// Builds the list anew. The rows appear in order, each with its cover.
    void Init();
    /// Removes the rows, and adds none of those still to come.
    void Clear();

private:
    void OnDisable() override { filling.Stop(); }

    Task<> Fill();
    void Item_OnMissionSelected(int missionNumber);
    void OnButtonCloseClicked();

    Template missionTemplate;
    Ref<Node> missionContainer;
    Task<> filling;
};

}  // namespace zelto
