/*
 * Turns clicks into events while the button is interactable, and lets a toggle flip itself through
 * its own click event.
 */
#include "engine/ui/Button.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(Button, "Button");
ENGINE_REGISTER(Toggle, "Toggle");

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable()) onClick();
}

void Toggle::OnWake() {
    onClick.Add(this, [this] { SetIsOn(!_isOn); });
    // Brings the checkmark in line with the stored state; as nothing changes, no event is raised.
    SetIsOn(_isOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (_checkmark) _checkmark->SetActive(isOn);
    if (std::exchange(_isOn, isOn) != isOn) onValueChanged(isOn);
}

}
