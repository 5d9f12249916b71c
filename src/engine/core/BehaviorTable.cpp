/*
 * Fills a `BehaviorClass` with what a behaviour registers. Properties get consecutive slots and a
 * small hash index over their names; actions and conditions share one list and one map by name. A
 * name that is already taken changes nothing: the caller gets `ignored`, so options chained onto
 * the call have no effect on the class.
 */
#include "engine/core/BehaviorTable.h"

#include <stdexcept>

namespace zelto {

void BehaviorTable::Identity(std::string defaultName, int attributeMask, WVersion version) {
    // Copied before the next line moves the name away.
    category = defaultName;
    described.defaultName = std::move(defaultName);
    described.attributeMask = attributeMask;
    described.version = std::move(version);
}

void BehaviorTable::AddCategoryIcon(std::string categoryName, std::string_view iconPath) {
    // The extension is cut off: "Behaviors/b_drag.png" becomes "Textures
    // Imported/Behaviors/b_drag".
    described.categoryIconTexturePath.emplace(
        std::move(categoryName), fmt::format("Textures Imported/{}", iconPath.substr(0, iconPath.rfind('.'))));
}

WProperty BehaviorTable::Descriptor(std::string name, Gui gui, std::string displayName, WValue value,
                                    WOptions options) const {
    return {std::move(name), gui, category, std::move(displayName), std::move(value), std::move(options)};
}

WProperty& BehaviorTable::AddProperty(std::string name, Gui gui, std::string displayName, WValue value,
                                      WOptions options) {
    const WName key = name;
    if (described.SlotOf(key) != BehaviorClass::kNoSlot) return ignored;
    const std::size_t slot = described.properties.size();
    if (slot == BehaviorClass::kMaxProperties) throw std::logic_error(described.className + " has too many properties");

    // The search starts at the low byte of the key and moves on past taken entries, wrapping from
    // 255 to 0 by the type's range. It ends only at an empty entry, so the index must never be
    // full.
    auto probe = static_cast<std::uint8_t>(key.Key());
    while (described.slotIndex[probe] != 0) ++probe;
    // 0 means empty, so slots are stored one higher: slot 0 as 1.
    described.slotIndex[probe] = static_cast<std::uint8_t>(slot + 1);
    described.slotNames[slot] = key;
    return described.properties.emplace_back(
        Descriptor(std::move(name), gui, std::move(displayName), std::move(value), std::move(options)));
}

void BehaviorTable::AddActiveSwitch() {
    AddProperty("Active", Gui::Bool, "lbl_dsp_active", true);
    AddAction("SetActive", Sets<bool>("Active"), Gui::Bool, "lbl_dsp_set_active", true);
}

WProperty& BehaviorTable::AddMethod(ActionInfo method) {
    const WName key = method.descriptor.propertyName;
    if (described.FindMethod(key)) return ignored;
    ActionInfo& added = described.actionInfos.emplace_back(std::move(method));
    // The map points into `actionInfos`, so that container must not move its elements when it
    // grows.
    described.methodsByName.emplace(key, &added);
    return added.descriptor;
}

}  // namespace zelto
