#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/physics/PhysicsMaterial.h"

namespace zelto::ZeltoBuilder {

/// The physics materials that games can name.
///
/// Each is a file in assets/PhysicsMaterials named after it, such as Ice.json: `{"friction": 0, "bounciness": 0}`.
class MaterialManager final : public LocalSingletonBehaviour<MaterialManager> {
public:
    static constexpr std::string_view MATERIAL_PATH = "PhysicsMaterials";

    /// The materials' names, then "None".
    const std::vector<std::string>& MaterialNames() const { return materialNames; }
    /// Nothing unless a material has exactly this name.
    std::optional<PhysicsMaterial> GetMaterialByName(std::string_view name) const;

private:
    void DoAwake() override;

    std::vector<PhysicsMaterial> materials;
    std::vector<std::string> materialNames;
};

}  // namespace zelto::ZeltoBuilder
