#pragma once

#include "engine/motion/joints/LinedJointBehavior.h"

namespace zelto {

class Joint;

/// Base of the behaviours that tie the other object to this one's origin with a joint of the physics. The joint is
/// made when "Join To" names an object and ends with the run. During a run the other object's body is kept dynamic,
/// whatever behaviours it has.
class PhysicsJointBehavior : public LinedJointBehavior {
public:
    void PropertyUpdated(WName name) final;

protected:
    using LinedJointBehavior::LinedJointBehavior;

    /// Adds the subclass's kind of joint to the node.
    virtual Joint& AddJoint() = 0;
    /// Applies a property to the joint, which exists. With "Join To" it has just been connected.
    virtual void Configure(WName property) = 0;

    /// The joint, as the kind that `AddJoint` makes, or null.
    template <class T>
    T* JointAs() const {
        return static_cast<T*>(joint.Get());
    }
    /// Null without a joint, and once the other object is destroyed.
    Body* ConnectedBody() const;
    void FreeConnectedBody();

    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;

private:
    void Connect(WSceneObject& other);
    void Disconnect();

    Ref<Joint> joint;
};

}  // namespace zelto
