#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Image;
class Sprite;
}

namespace Pelmo::View::Components {

/// Turns the button beside it into a switch, with one look for on and another for off.
class ComponentToggleButton final : public Engine::Component {
public:
    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when it is a change.
    void SetIsOn(bool value);
    /// Never raises it.
    void SetValue(bool value);
    void SetKeyColor(Engine::Color color);

    Engine::Event<bool> onValueChanged;

private:
    void OnWake() override;
    void HandleClick();
    void UpdateDisplay();

    bool _isOn = false;
    Engine::Handle<Engine::Image> _imageBase;
    Engine::Handle<Engine::Image> _imageTop;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Sprite> _spriteBaseOn;
    Engine::Handle<Engine::Sprite> _spriteBaseOff;
    Engine::Handle<Engine::Sprite> _spriteTopOn;
    Engine::Handle<Engine::Sprite> _spriteTopOff;
    Engine::Color _colorOn{1.0f};
    Engine::Color _colorOff{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _colorOffIcon{1.0f};

    BOOST_DESCRIBE_CLASS(ComponentToggleButton, (Engine::Component), (), (),
                         (_isOn, _imageBase, _imageTop, _imageIcon, _spriteBaseOn, _spriteBaseOff, _spriteTopOn,
                          _spriteTopOff, _colorOn, _colorOff, _colorOffIcon))
};

}
