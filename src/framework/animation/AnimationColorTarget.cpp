#include "framework/animation/AnimationColorTarget.h"

#include "engine/data/Register.h"
#include "engine/ui/Graphic.h"

namespace Pelmo {

ENGINE_REGISTER(AnimationColorTarget, "AnimationColorTarget");

void AnimationColorTarget::OnFieldsChanged() {
    if (_gradient.colors.empty()) return;
    if (!_graphic) _graphic = &RequireComponent<Engine::Graphic>();
    _graphic->setColor(_gradient.Evaluate(_sample));
}

}
