#pragma once

#include <string>

#include "engine/core/WBehavior.h"

namespace zelto {

/// Base of the behaviours that an object may carry several of, each called what its "Name" says. A name that is taken
/// on the object gets the lowest free number from 2 appended. Rules and the object's class follow a renaming.
class WNamedBehavior : public WBehavior {
public:
    const std::string& CurrentName() const { return GetText("Name"); }

    void PropertyUpdated(WName name) override;

protected:
    /// Makes "Name" the class's default name followed by the lowest free number from 1.
    void BehaviorSetup() override;

private:
    bool IsTakenByAnother(const std::string& name) const;
    std::string FirstFreeName(const std::string& stem, int firstNumber) const;
    void Rename();
    void RenameInObjectClass(const std::string& oldName, const std::string& wanted);
};

}  // namespace zelto
