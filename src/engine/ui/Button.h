#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

/// Raises `onClick` when it is tapped while interactable. It is touched through the graphics that block the pointer, on
/// its own object or below.
class Button : public Pressable, public IPressHandler {
public:
    Event<> onClick;

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    BOOST_DESCRIBE_CLASS(Button, (Pressable), (), (), ())
};

/// A button that is on or off, and shows an object while it is on.
class Toggle final : public Button {
public:
    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when it is a change.
    void SetIsOn(bool isOn);

    Event<bool> onValueChanged;

private:
    void OnWake() override;

    bool _isOn = false;
    Handle<SceneObject> _checkmark;

    BOOST_DESCRIBE_CLASS(Toggle, (Button), (), (), (_isOn, _checkmark))
};

}
