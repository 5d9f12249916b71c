/*
 * Makes the motion behaviours known to the component helper under their class names, and adds the
 * two on-screen controls to the component registry. The helper is handed in by the caller, while
 * the registry is fetched as a service, so that service has to be available by the time this runs.
 */
#include "engine/core/ComponentHelper.h"
#include "engine/motion/controls/WButton.h"
#include "engine/motion/controls/WVirtualJoystick.h"
#include "engine/motion/joints/WElbowJointBehavior.h"
#include "engine/motion/joints/WHingeJointBehavior.h"
#include "engine/motion/joints/WJoinBehavior.h"
#include "engine/motion/joints/WRubberbandJointBehavior.h"
#include "engine/motion/joints/WStrutBehavior.h"
#include "engine/motion/jumping/WJumpBehavior.h"
#include "engine/motion/jumping/WJumpThroughBehavior.h"
#include "engine/motion/movement/W8DirectionMoveBehavior.h"
#include "engine/motion/movement/WBulletMovementBehavior.h"
#include "engine/motion/movement/WDragBehavior.h"
#include "engine/motion/movement/WMoveBehavior.h"
#include "engine/motion/movement/WRecorderBehavior.h"
#include "engine/motion/movement/WRotateBehavior.h"
#include "engine/motion/movement/WStayInFrameBehavior.h"
#include "engine/motion/movement/WTiltToMoveBehavior.h"
#include "engine/motion/physics/WExplosionForceBehavior.h"
#include "engine/motion/physics/WPhysicsBehavior.h"
#include "platform/core/Services.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterMotionBehaviors(ComponentHelper& classes) {
    // Each string repeats the name of the class beside it. The compiler does not check that the
    // two agree, so a rename has to change both. Behaviours are named by strings of this form
    // elsewhere too, as in the "Behavior Class Name" of a record. The entries follow the folders
    // of the includes: joints, jumping, movement, physics.
    classes.Register<WElbowJointBehavior>("WElbowJointBehavior");
    classes.Register<WHingeJointBehavior>("WHingeJointBehavior");
    classes.Register<WJoinBehavior>("WJoinBehavior");
    classes.Register<WRubberbandJointBehavior>("WRubberbandJointBehavior");
    classes.Register<WStrutBehavior>("WStrutBehavior");
    classes.Register<WJumpBehavior>("WJumpBehavior");
    classes.Register<WJumpThroughBehavior>("WJumpThroughBehavior");
    classes.Register<W8DirectionMoveBehavior>("W8DirectionMoveBehavior");
    classes.Register<WBulletMovementBehavior>("WBulletMovementBehavior");
    classes.Register<WDragBehavior>("WDragBehavior");
    classes.Register<WMoveBehavior>("WMoveBehavior");
    classes.Register<WRecorderBehavior>("WRecorderBehavior");
    classes.Register<WRotateBehavior>("WRotateBehavior");
    classes.Register<WStayInFrameBehavior>("WStayInFrameBehavior");
    classes.Register<WTiltToMoveBehavior>("WTiltToMoveBehavior");
    classes.Register<WExplosionForceBehavior>("WExplosionForceBehavior");
    classes.Register<WPhysicsBehavior>("WPhysicsBehavior");

    // What the layouts of their on-screen controls name.
    Service<ComponentRegistry>().Add<WButton>();
    // WVirtualJoystickHandle is not added here, because the joystick attaches it in code when it
    // is created.
    Service<ComponentRegistry>().Add<WVirtualJoystick>();
}

}  // namespace zelto
