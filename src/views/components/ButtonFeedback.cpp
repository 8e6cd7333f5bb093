/*
 * Gives buttons a click sound and a squeeze. Tweens aim at the scale stored on waking plus an
 * amount, so repeated presses do not add up.
 */
#include "views/components/ButtonFeedback.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"

namespace Pelmo::View::Components {

using namespace Engine;

ENGINE_REGISTER(ButtonAudio, "ButtonAudio");
ENGINE_REGISTER(ComponentButtonAnimation, "ComponentButtonAnimation");

void ButtonAudio::OnWake() {
    RequireComponent<Button>().onClick.Add(this, [this] { Audio::SFXController::instance()->Play(_key); });
}

void ComponentButtonAnimation::OnWake() {
    for (const auto& target : _scaleTargets) _startScale.push_back(target->localScale());
}

void ComponentButtonAnimation::ScaleBy(float amount, float duration, Ease ease) {
    for (size_t i = 0; i < _startScale.size(); ++i) {
        Transform& target = *_scaleTargets[i];
        // Stops a press still running before the release starts. A start scale of 1 goes to 0.95
        // and back to 1.
        Tween::KillAll(&target);
        Tween::Scale(target, _startScale[i] + amount, duration).SetEase(ease).SetUnscaled();
    }
}

}
