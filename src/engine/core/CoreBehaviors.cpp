/*
 * Lists the core classes for the constructor of `ComponentHelper`. `Register` is a template that
 * takes the address of `Describe` and makes the class by its default constructor, so the full
 * header of each class has to be included here. No description runs yet.
 */
#include "engine/core/ComponentHelper.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/groups/WGroupBehavior.h"
#include "engine/core/parameters/WGlobalAngleBehavior.h"
#include "engine/core/parameters/WGlobalCoordBehavior.h"
#include "engine/core/parameters/WGlobalLastTouchPositionBehavior.h"
#include "engine/core/parameters/WGlobalNumberBehavior.h"
#include "engine/core/parameters/WGlobalTimeBehavior.h"
#include "engine/core/system/WCameraBehavior.h"
#include "engine/core/system/WInputBehavior.h"
#include "engine/core/system/WLeaderboardBehavior.h"
#include "engine/core/system/WSystemBehavior.h"

namespace zelto {

void RegisterCoreBehaviors(ComponentHelper& classes) {
    // `AddComponent` looks for exactly this text and gives null if it finds none, so a name that
    // stored projects contain has to stay as it is.
    classes.Register<WBaseBehavior>("WBaseBehavior");
    classes.Register<WGroupBehavior>("WGroupBehavior");
    classes.Register<WSystemBehavior>("WSystemBehavior");
    classes.Register<WCameraBehavior>("WCameraBehavior");
    classes.Register<WInputBehavior>("WInputBehavior");
    classes.Register<WLeaderboardBehavior>("WLeaderboardBehavior");
    classes.Register<WGlobalNumberBehavior>("WGlobalNumberBehavior");
    classes.Register<WGlobalTimeBehavior>("WGlobalTimeBehavior");
    classes.Register<WGlobalCoordBehavior>("WGlobalCoordBehavior");
    classes.Register<WGlobalAngleBehavior>("WGlobalAngleBehavior");
    classes.Register<WGlobalLastTouchPositionBehavior>("WGlobalLastTouchPositionBehavior");
    classes.Register<WGlobalLastTwoTouchPositionBehavior>("WGlobalLastTwoTouchPositionBehavior");
}

}  // namespace zelto
