#pragma once

#include "elements/creatures/AbstractGuideElement.h"

namespace Pelmo::Game::Elements {

/// Shows the way: it hops from hold to nearest hold up to its target, waits there looking at where to go on, and jumps
/// off when the player has caught up.
class GuideElement final : public AbstractGuideElement {
public:
    /// From the hop onto the target until it jumps off.
    bool HasReachedTarget() const { return _reachedTarget; }

private:
    void OnSpawn() override;
    void Live(float deltaTime) override;
    void OnGrabbed(IGrabbable& hold, bool placed) override;
    void OnBlink() override;
    Engine::Vec2 FindEyeTarget() const override;

    IGrabbable* ChooseHold() const;
    void JumpOff();

    Level::ElementReference _targetElement;
    Level::ElementReference _lookAtElement;

    Engine::Handle<IGrabbable> _targetGrabbable;
    Engine::Handle<IGrabbable> _lookAtGrabbable;
    bool _reachedTarget = false;

    PELMO_DYNAMIC_FIELDS(AbstractGuideElement, _targetElement, _lookAtElement)
    BOOST_DESCRIBE_CLASS(GuideElement, (AbstractGuideElement), (), (), ())
};

}
