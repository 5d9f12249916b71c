#pragma once

#include <string>
#include <vector>

#include "engine/core/WObject.h"
#include "engine/core/parameters/WGlobalBehavior.h"
#include "foundation/LocalSingletonBehaviour.h"

namespace zelto {

class WGlobalLastTouchPositionBehavior;

enum class GlobalParamType { Undefined = -1, Number, Time, Coord, Angle };

/// Keeps a game's global parameters, as the behaviours of the object that rules know as "Varialbe".
class WGlobalParametersManager final : public LocalSingletonBehaviour<WGlobalParametersManager> {
public:
    WObject& GlobalObject() const { return *globalObject; }
    /// The parameters that are a `T`, such as `WGlobalUserBehavior`, in order.
    template <class T>
    std::vector<T*> Parameters() const {
        return globalObject->GetNode().GetComponents<T>();
    }
    /// The user parameter of that name, else the system parameter, else null.
    WGlobalBehavior* FindParameter(WName name) const;
    /// Null only while a project's parameters are being read.
    WGlobalLastTouchPositionBehavior* GlobalLastTouchPositionParameter();

    /// Replaces all parameters by those of a "Global Parameters" array. Records of other classes are skipped.
    /// Throws `ProjectError`.
    void InitParams(const Json& records);

    /// Null for `Undefined`, and without `force` for a name that is taken.
    WGlobalBehavior* AddUserParam(const std::string& name, GlobalParamType type, bool force = false);
    void ChangeParamType(const std::string& name, GlobalParamType type);
    /// Also deletes the phrases that use it.
    void RemoveParam(const std::string& name) { globalObject->RemoveBehavior(name); }

    void RandomGenerateAtStart() const;
    std::vector<std::string> GetRandomGlobalBehaviorNames() const;

private:
    void DoAwake() override;
    void AddParamsFromJSON(const Json& records);
    WGlobalBehavior* AddParam(std::string_view className, const std::string& name = {});

    Ref<WObject> globalObject;
    Ref<WGlobalLastTouchPositionBehavior> globalLastTouchPositionParameter;
};

}  // namespace zelto
