/*
 * Keeps an object's group id as a hidden text property, with "FF" for no group, from which the
 * group manager can rebuild the groups of a loaded scene.
 */
#include "engine/core/groups/WGroupBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"

namespace zelto {

void WGroupBehavior::Describe(BehaviorTable& table) {
    table.Identity("WGroupBehavior", BehaviorAttribute::ObjectBase | BehaviorAttribute::AdditionalFunctionality |
                                         BehaviorAttribute::Hidden);
    table.AddCategoryIcon("WGroupBehavior", "Behaviors/b_join.png");
    table.AddProperty("GroupID", Gui::Text, "FF").In("Group").Hidden();
}

void WGroupBehavior::GroupedTo(const WObjectGroup& group) {
    SetProperty("GroupID", group.groupID);
}

void WGroupBehavior::Ungroup() {
    // Done here as well because RemoveFromAnyGroup returns early for an object that is in no
    // group, which would leave an old id standing.
    MarkUngrouped();
    Environment().GroupManager().RemoveFromAnyGroup(ThisSceneObject());
}

}  // namespace zelto
