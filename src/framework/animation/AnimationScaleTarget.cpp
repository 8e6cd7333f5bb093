#include "framework/animation/AnimationScaleTarget.h"

#include "engine/data/Register.h"

namespace Pelmo {

ENGINE_REGISTER(AnimationScaleTarget, "AnimationScaleTarget");

}
