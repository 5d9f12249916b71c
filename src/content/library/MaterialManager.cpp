#include "content/library/MaterialManager.h"

#include <algorithm>

namespace zelto::ZeltoBuilder {

std::optional<PhysicsMaterial> MaterialManager::GetMaterialByName(std::string_view name) const {
    const auto material = std::ranges::find(materials, name, &PhysicsMaterial::name);
    return material == materials.end() ? std::nullopt : std::optional(*material);
}

void MaterialManager::DoAwake() {
    materials = PhysicsMaterial::BuiltIn();
    for (const PhysicsMaterial& material : materials) materialNames.push_back(material.name);
    materialNames.emplace_back("None");
}

}  // namespace zelto::ZeltoBuilder
