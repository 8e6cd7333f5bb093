#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace Engine {

/// In pixels from the lower left corner of the screen.
struct PointerEvent {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
};

/// For a component that answers a finger on its object's graphics or on those below it. Of the objects from the
/// touched graphic upwards, the first that has any such component takes the press.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`, at the latest when the finger lifts.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the same object, and no drag had begun.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// The same for a finger that has moved some way since it came down.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once a frame, moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The same for the mouse wheel, wherever the mouse is.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// Above zero the wheel turned away from the user, which asks to see what lies above.
    virtual void OnScroll(const PointerEvent& pointer, float notches) = 0;
};

/// While it is enabled, the handlers on its object get every touch that misses the interface. It does not count as a
/// part of the interface itself.
class PointerBackdrop final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(PointerBackdrop, (Component), (), (), ())
};

/// Gives a name to something that a tap acts on, so that a script can find it. Every button is one. On an object of the
/// world it stands for a tap on the backdrop there.
class Pressable : public Component {
public:
    /// The object's name unless another is set.
    const std::string& pressName() const { return _pressName.empty() ? object().name() : _pressName; }
    void setPressName(std::string name) { _pressName = std::move(name); }

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _pressName;
    bool _interactable = true;

    BOOST_DESCRIBE_CLASS(Pressable, (Component), (), (), (_pressName, _interactable))
};

}
