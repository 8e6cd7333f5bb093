#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {
class Button;
class Image;
class Label;
}

namespace Pelmo::View::Components {

/// Recolours a button while it cannot be pressed.
class ComponentDisabledColor final : public Engine::Component {
public:
    Engine::Button& button() const { return *_interactionTarget; }
    void SetDisabled(bool disabled);

private:
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Image> _imageFill;
    Engine::Handle<Engine::Button> _interactionTarget;
    Engine::Color _colorIconEnabled{1.0f};
    Engine::Color _colorIconDisabled{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _colorFillEnabled{1.0f};
    Engine::Color _colorFillDisabled{0.0f, 0.0f, 0.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(ComponentDisabledColor, (Engine::Component), (), (),
                         (_imageIcon, _imageFill, _interactionTarget, _colorIconEnabled, _colorIconDisabled,
                          _colorFillEnabled, _colorFillDisabled))
};

/// Shows one of a list of labels, with buttons for the previous and the next.
class ComponentSelector final : public Engine::Component {
public:
    void Setup(std::vector<std::string> labels, int selectedIndex);

    /// -1 while nothing is selected.
    int currentIndex() const { return _currentIndex; }
    /// An index that has no label changes nothing.
    void setCurrentIndex(int index);
    /// Empty while nothing is selected.
    std::string currentLabel() const;

    Engine::Event<int> onValueChanged;

private:
    void OnWake() override;
    void Step(int direction);
    void UpdateDisplay();
    int count() const { return static_cast<int>(_labels.size()); }
    bool HasLabel(int index) const { return index >= 0 && index < count(); }

    Engine::Handle<ComponentDisabledColor> _buttonNext;
    Engine::Handle<ComponentDisabledColor> _buttonPrev;
    Engine::Handle<Engine::Label> _textLabel;

    int _currentIndex = -1;
    std::vector<std::string> _labels;

    BOOST_DESCRIBE_CLASS(ComponentSelector, (Engine::Component), (), (), (_buttonNext, _buttonPrev, _textLabel))
};

}
