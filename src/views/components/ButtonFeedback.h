#pragma once

#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/ui/Pointer.h"

namespace Pelmo::View::Components {

/// Plays a sound of the interface whenever the button beside it is clicked.
class ButtonAudio final : public Engine::Component {
    void OnWake() override;

    std::string _key = "Click";

    BOOST_DESCRIBE_CLASS(ButtonAudio, (Engine::Component), (), (), (_key))
};

/// Squeezes some objects while a finger is on this one, also when the game is paused.
class ComponentButtonAnimation final : public Engine::Component, public Engine::IPressHandler {
    void OnWake() override;
    void OnPointerDown(const Engine::PointerEvent&) override { ScaleBy(_scaleAmount, _pressTime, _pressEase); }
    void OnPointerUp(const Engine::PointerEvent&) override { ScaleBy(0.0f, _releaseTime, _releaseEase); }
    void ScaleBy(float amount, float duration, Engine::Ease ease);

    std::vector<Engine::Handle<Engine::Transform>> _scaleTargets;
    float _scaleAmount = -0.05f;
    float _pressTime = 0.1f;
    Engine::Ease _pressEase = Engine::Ease::InQuad;
    float _releaseTime = 0.1f;
    Engine::Ease _releaseEase = Engine::Ease::OutQuad;

    std::vector<Engine::Vec2> _startScale;

    BOOST_DESCRIBE_CLASS(ComponentButtonAnimation, (Engine::Component), (), (),
                         (_scaleTargets, _scaleAmount, _pressTime, _pressEase, _releaseTime, _releaseEase))
};

}
