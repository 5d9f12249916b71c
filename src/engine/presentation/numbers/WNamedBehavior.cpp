/*
 * Gives a behaviour a name that no other behaviour of its object bears, and carries a rename on to
 * the rules and to objects of the same class. Set-up proposes a numbered name, and each change of
 * "Name" leads to `Rename`, which settles clashes before it tells others.
 */
#include "engine/presentation/numbers/WNamedBehavior.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSavedStateManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/rules/WEventManager.h"

namespace zelto {

void WNamedBehavior::BehaviorSetup() {
    InitProperty("Name", FirstFreeName(BehaviorName(), 1));
}

void WNamedBehavior::PropertyUpdated(WName name) {
    if (name == "Name" && Object()) Rename();
}

bool WNamedBehavior::IsTakenByAnother(const std::string& name) const {
    const WBehavior* bearer = Object() ? Object()->GetBehaviorByName(name) : nullptr;
    return bearer && bearer != this;
}

// With the stem "Counter" and 1, it tries Counter1, then Counter2, until one is free. A name that
// this behaviour bears itself counts as free.
std::string WNamedBehavior::FirstFreeName(const std::string& stem, int firstNumber) const {
    for (int number = firstNumber;; ++number) {
        std::string name = stem + std::to_string(number);
        if (!IsTakenByAnother(name)) return name;
    }
}

void WNamedBehavior::Rename() {
    const std::string wanted = PropertyValue("Name").ToText();
    if (wanted == BehaviorName()) return;
    const std::string oldName = BehaviorName();
    const std::string newName = IsTakenByAnother(wanted) ? FirstFreeName(wanted, 2) : wanted;
    // A behaviour called Score2 that asks for a taken "Score" is given Score2 again, so there is
    // nothing to pass on.
    if (newName == oldName) return;

    SetBehaviorName(newName);
    ChangeCategoryName(newName);
    // While it is being added, loaded or cloned, its old name was only provisional and others may rightly bear it.
    if (!IsSetUp() || WSavedStateManager::IsLoadingProject() || !ObjectList::Contains(ThisObject())) return;
    Environment().EventManager().RenameBehaviorPhrases(ThisObject(), oldName, newName);
    RenameInObjectClass(oldName, wanted);
}

void WNamedBehavior::RenameInObjectClass(const std::string& oldName, const std::string& wanted) {
    const WSceneObject* object = ThisObject().AsSceneObject();
    if (!object || object->Class() == "None") return;
    for (const WSceneObject* mate : Environment().GetObjectClass(object->Class())) {
        if (mate == object) continue;
        // Passes on the wanted name, as each twin settles clashes on its own object. The twin then
        // runs this method too; that ends because a behaviour gives up its old name before it
        // looks for others.
        if (auto* twin = dynamic_cast<WNamedBehavior*>(mate->GetBehaviorByName(oldName)))
            twin->SetProperty("Name", wanted);
    }
}

}  // namespace zelto
