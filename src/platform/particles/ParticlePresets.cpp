/*
 * Loads particle presets from JSON and builds scene nodes from them on request. The constructor
 * stores the raw entries by name; `Find` resolves one on first use, laying it over what its "from"
 * names, and keeps the result. `Build` then configures a node from the resolved preset and
 * recurses into its children. It serves both `Instantiate`, which makes a new tree, and `Apply`,
 * which starts from the node of an existing system.
 */
#include "platform/particles/ParticlePresets.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/PresetReader.h"
#include "platform/scene/Node.h"

namespace zelto {
namespace {

// Ends the recursion when presets derive from each other in a circle. Steps into children count
// towards it as well as steps to a base.
constexpr int kDeepestDerivation = 16;

/// What a child takes from its parent unless it says otherwise.
constexpr std::string_view kHandedDown[] = {"duration",       "loop", "playOnActivation", "prewarm",
                                            "referenceScale", "zoom", "palette",          "worldSpace"};

/// Objects are merged member by member, and a null removes a member.
Json Overlaid(const Json& base, const Json& changes) {
    // Arrays and plain values are replaced whole; only two objects are merged.
    if (!base.IsObject() || !changes.IsObject()) return changes.Clone();
    Json result = base.Clone();
    for (const auto& [key, value] : changes.Members()) {
        if (value.IsNull()) {
            result.Remove(key);
        } else {
            result.Set(key, Overlaid(base[key], value));
        }
    }
    return result;
}

void Build(Node& node, const Json& preset, ParticleSystem* leader,
           const ParticlePresets::ComponentMaker& makeComponent) {
    if (preset.Has("tilt")) node.SetLocalRotation(FromEulerAngles(ReadVector(preset["tilt"])));
    if (preset.Has("texture")) {
        auto& system = node.GetOrAddComponent<ParticleSystem>();
        system.settings = ReadParticleSettings(preset);
        if (leader) {
            system.FollowEmissionOf(*leader);
        } else {
            // The first textured node on a way down leads those below it. The pointer is passed by
            // value, so under an untextured root each branch finds its own leader.
            leader = &system;
        }
    }
    for (const auto& [type, fields] : preset["components"].Members()) {
        if (makeComponent) makeComponent(node, type, fields);
    }
    for (auto [name, child] : preset["children"].Members()) {
        for (const std::string_view key : kHandedDown) {
            // The value is set on the child before the recursion, so it travels on to
            // grandchildren even through a child without a texture.
            if (preset.Has(key) && !child.Has(key)) child.Set(key, preset[key]);
        }
        // Inactive until its settings and children are in place, because
        // `ParticleSystem::OnEnable` reads `playOnActivation` to decide whether to start.
        Node& childNode = Node::CreateInactive(name, &node);
        childNode.SetLayer(node.Layer());
        Build(childNode, child, leader, makeComponent);
        childNode.SetActive(child["active"].AsBool(true));
    }
}

}  // namespace

ParticlePresets& ParticlePresets::I() {
    return Service<ParticlePresets>();
}

ParticlePresets::ParticlePresets() {
    const auto& resources = Service<Resources>();
    for (const std::string& file : resources.List("Particles/Presets", {".json"})) {
        std::string error;
        const auto presets = Json::TryParse(resources.ReadText(file, {".json"}).value_or(""), &error);
        if (!presets) {
            Log::Error("Cannot read the particle presets in {}: {}", file, error);
            continue;
        }
        // `emplace` keeps the first entry of a name; a later file cannot replace it.
        for (auto& [name, entry] : presets->Members()) entries.emplace(name, entry);
    }
}

Node* ParticlePresets::Instantiate(std::string_view name, Node* parent, const ComponentMaker& makeComponent) {
    const Json* preset = Find(name);
    if (!preset) return nullptr;
    // The node is named after the last part of the path. Without a slash, `npos + 1` wraps to 0
    // and the whole name is used.
    Node& root = Node::CreateInactive(std::string(name.substr(name.rfind('/') + 1)), parent);
    if (parent) root.SetLayer(parent->Layer());
    Build(root, *preset, nullptr, makeComponent);
    root.SetActive(true);
    return &root;
}

bool ParticlePresets::Apply(std::string_view name, ParticleSystem& system) {
    const Json* preset = Find(name);
    // No maker is passed, so the preset's "components" are skipped.
    if (preset) Build(system.GetNode(), *preset, nullptr, {});
    return preset != nullptr;
}

const Json* ParticlePresets::Find(std::string_view name) {
    const auto entry = entries.find(name);
    if (entry == entries.end()) {
        Log::Warning("There is no particle preset {}", name);
        return nullptr;
    }
    // Map nodes do not move, so pointers handed out earlier stay valid when more presets are
    // resolved.
    if (!resolved.contains(name)) resolved.emplace(name, Resolved(entry->second, 0));
    return &resolved.find(name)->second;
}

std::vector<std::string> ParticlePresets::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) {
        if (name.find('/') != std::string::npos) names.push_back(name);
    }
    return names;
}

Json ParticlePresets::Resolved(const Json& entry, int depth) const {
    Json result = entry.Clone();
    if (entry.Has("from")) {
        const auto base = entries.find(entry["from"].AsString());
        if (base != entries.end() && depth < kDeepestDerivation) {
            // The base is resolved first, so the entry nearest to the effect wins over those
            // further up the chain.
            result = Overlaid(Resolved(base->second, depth + 1), entry);
        } else {
            Log::Error("A particle preset cannot derive from {}", entry["from"].AsString());
        }
        result.Remove("from");
    }
    Json children = result["children"];
    for (const auto& [name, child] : children.Members()) children.Set(name, Resolved(child, depth + 1));
    return result;
}

}  // namespace zelto
