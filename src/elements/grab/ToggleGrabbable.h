#pragma once

#include "elements/grab/AbstractGrabElement.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A hold that opens or closes whenever the player takes a new one. Closing does not drop its holder.
class ToggleGrabbable final : public AbstractGrabElement {
public:
    /// Whether it is open.
    bool IsOn() const { return _on; }
    void Toggle();
    /// Takes the state that it would have after all the grabs counted so far.
    void ResetToStart();

    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnSpawn() override;
    void OnDisable() override;
    bool CanHold(const Jumper& jumper) const override { return _on && AbstractGrabElement::CanHold(jumper); }
    const char* clip() const { return _on ? "Open" : "Close"; }

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    Engine::Handle<ThemeRenderer> _themeRenderer;
    bool _startsOn = true;

    bool _on = false;

    PELMO_DYNAMIC_FIELDS(AbstractGrabElement, _startsOn)
    BOOST_DESCRIBE_CLASS(ToggleGrabbable, (AbstractGrabElement), (), (), (_animation, _themeRenderer))
};

}
