/*
 * Brings a loader in and out by switching its object on and off and playing clips, with one flag
 * for whether it is wanted.
 */
#include "views/components/ComponentLoader.h"

#include "engine/data/Register.h"
#include "framework/animation/AnimationController.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentLoader, "ComponentLoader");

void ComponentLoader::Show() {
    if (!_isShowing) Appear("PreloaderShow");
}

void ComponentLoader::Loop() {
    Appear("PreloaderLoop");
}

void ComponentLoader::Appear(std::string_view clip) {
    _isShowing = true;
    object().SetActive(true);
    RequireComponent<AnimationController>().Play(clip);
}

void ComponentLoader::Hide(std::function<void()> onComplete) {
    // The flag drops before the wait, so a second Hide meanwhile calls its callback at once.
    if (std::exchange(_isShowing, false)) {
        StartRoutine(RoutineHide(std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

Engine::Routine ComponentLoader::RoutineHide(std::function<void()> onComplete) {
    co_await Engine::Seconds(RequireComponent<AnimationController>().Play("PreloaderHide"));
    // A Show during the hide clip has raised the flag again, and then the object stays active.
    object().SetActive(_isShowing);
    if (onComplete) onComplete();
}

}
