#pragma once

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "sandbox/project/Project.h"

namespace zelto {

/// Makes hostile projects: it damages a document at random places, and adds objects, behaviours and rules made of the
/// names that the engine's behaviour classes register, with fitting and with wild values.
class ProjectMutator {
public:
    /// The asset ids that its projects use.
    static constexpr std::string_view kImageId = "image";

    /// Reads the behaviour classes, so it needs a `Runtime`; afterwards it does not.
    ProjectMutator();

    /// A small game that uses classes, clones, a group and parameters.
    static Json StartingPoint();
    void Mutate(Json document, std::uint64_t seed);

private:
    using Value = sandbox::project::Value;

    struct Name {
        std::string name;
        /// A parameter's type string; for a property, its default's type tag.
        std::string type;
        std::vector<std::string> choices;
    };
    struct Class {
        std::string className, defaultName;
        std::vector<Name> properties, actions, conditions;
    };

    template <class Range>
    auto Pick(const Range& range) {
        return *std::next(std::begin(range), random.Range(0, static_cast<int>(std::size(range))));
    }
    bool OneIn(int times) { return random.Range(0, times) == 0; }

    float Number();
    std::string Word();
    Value ValueFor(const Name& name);
    void SetProperty(Json behaviorRecord);
    void AddBehavior(Json objectRecord);
    sandbox::project::Phrase SomePhrase(const Json& objects, bool isCondition);
    void AddRule(Json scene);
    void Damage(Json document);
    const Class& ClassOf(const Json& behaviorRecord);

    std::vector<Class> classes;
    Random random;
};

}  // namespace zelto
