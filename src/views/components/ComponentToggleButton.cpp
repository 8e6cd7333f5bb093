/*
 * Holds an on/off value and redraws three images from it. A click and SetIsOn share one path that
 * may raise the event, while SetValue changes the value silently.
 */
#include "views/components/ComponentToggleButton.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentToggleButton, "ComponentToggleButton");

void ComponentToggleButton::OnWake() {
    RequireComponent<Engine::Button>().onClick.Add(this, &ComponentToggleButton::HandleClick);
    UpdateDisplay();
}

void ComponentToggleButton::SetIsOn(bool value) {
    // Must be worked out before SetValue, which overwrites the old value.
    const bool changed = value != _isOn;
    SetValue(value);
    if (changed) onValueChanged(value);
}

void ComponentToggleButton::SetValue(bool value) {
    _isOn = value;
    UpdateDisplay();
}

void ComponentToggleButton::SetKeyColor(Engine::Color color) {
    _colorOn = color;
    // Redraws at once, since a button that is on already wears the old colour.
    UpdateDisplay();
}

void ComponentToggleButton::HandleClick() {
    SetIsOn(!_isOn);
    Audio::SFXController::instance()->Play(_isOn ? "ToggleOn" : "ToggleOff");
}

void ComponentToggleButton::UpdateDisplay() {
    _imageBase->setSprite(_isOn ? _spriteBaseOn : _spriteBaseOff);
    _imageTop->setSprite(_isOn ? _spriteTopOn : _spriteTopOff);
    // When on, base and icon share one colour; when off, each has its own.
    _imageBase->setColor(_isOn ? _colorOn : _colorOff);
    _imageIcon->setColor(_isOn ? _colorOn : _colorOffIcon);
}

}
