/*
 * Reads the physics material files once on awakening and then answers lookups by name from memory.
 * The list of names is filled in the same pass, so it has the order of the materials.
 */
#include "content/library/MaterialManager.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"

namespace zelto::ZeltoBuilder {

// Returns a copy of the first match, so changing it does not change the stored material.
std::optional<PhysicsMaterial> MaterialManager::GetMaterialByName(std::string_view name) const {
    const auto material = std::ranges::find(materials, name, &PhysicsMaterial::name);
    return material == materials.end() ? std::nullopt : std::optional(*material);
}

void MaterialManager::DoAwake() {
    const Resources& resources = Service<Resources>();
    for (const std::string& name : resources.List(MATERIAL_PATH, {".json"})) {
        const Json material = Json::Parse(resources.ReadText(name, {".json"}).value_or(""));
        // Supplies the values for fields that a file leaves out.
        const PhysicsMaterial unset;
        materials.push_back({std::filesystem::path(name).filename().string(),
                             material["friction"].AsFloat(unset.friction),
                             material["bounciness"].AsFloat(unset.bounciness)});
        materialNames.push_back(materials.back().name);
    }
    // Comes last and has no material of its own, so looking up "None" finds nothing unless a file
    // has that name.
    materialNames.emplace_back("None");
}

}  // namespace zelto::ZeltoBuilder
