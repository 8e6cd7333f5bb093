/*
 * Keeps a list of labels and an index into it, and redraws the label and both arrow buttons
 * whenever the index moves. Clicks go through Step to setCurrentIndex, the one place that raises
 * the event.
 */
#include "views/components/ComponentSelector.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentDisabledColor, "ComponentDisabledColor");
ENGINE_REGISTER(ComponentSelector, "ComponentSelector");

void ComponentDisabledColor::SetDisabled(bool disabled) {
    _imageIcon->setColor(disabled ? _colorIconDisabled : _colorIconEnabled);
    _imageFill->setColor(disabled ? _colorFillDisabled : _colorFillEnabled);
    button().setInteractable(!disabled);
}

void ComponentSelector::OnWake() {
    _buttonNext->button().onClick.Add(this, [this] { Step(1); });
    _buttonPrev->button().onClick.Add(this, [this] { Step(-1); });
}

void ComponentSelector::Setup(std::vector<std::string> labels, int selectedIndex) {
    _labels = std::move(labels);
    if (!HasLabel(selectedIndex)) _currentIndex = -1;
    // setCurrentIndex returns early for an unchanged index, so the new texts must be drawn here.
    if (HasLabel(_currentIndex)) UpdateDisplay();
    setCurrentIndex(selectedIndex);
}

void ComponentSelector::setCurrentIndex(int index) {
    if (index == _currentIndex || !HasLabel(index)) return;
    _currentIndex = index;
    UpdateDisplay();
    // Raised last, so that listeners already find the new index and label in place.
    onValueChanged(index);
}

std::string ComponentSelector::currentLabel() const {
    return HasLabel(_currentIndex) ? _labels[_currentIndex] : "";
}

void ComponentSelector::Step(int direction) {
    // The ends hold: at index 2 of 3 labels, a step of 1 clamps 3 back to 2 and changes nothing,
    // though the sound still plays.
    setCurrentIndex(Engine::Clamp(_currentIndex + direction, 0, count() - 1));
    Audio::SFXController::instance()->Play("Select");
}

void ComponentSelector::UpdateDisplay() {
    _textLabel->setText(currentLabel());
    _buttonPrev->SetDisabled(_currentIndex == 0);
    _buttonNext->SetDisabled(_currentIndex + 1 == count());
}

}
