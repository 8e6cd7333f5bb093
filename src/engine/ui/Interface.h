#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Canvas;
class Graphic;

/// A pressable thing, and the pixel at which a tap reaches it now.
struct PressTarget {
    std::string name;
    Vec2 position{0.0f};
};

/// Runs the canvases: at the start of a frame it turns the finger into presses and drags, and the mouse wheel into
/// scrolls, and at the end it lays everything out.
class Interface final : public System {
public:
    static Interface& instance() { return World::Get<Interface>(); }

    /// Whether a finger at this pixel is stopped by the interface, and so not meant for the game beneath.
    bool IsPointerOver(Vec2 screenPoint) const { return HitTest(screenPoint) != nullptr; }
    Graphic* HitTest(Vec2 screenPoint) const;

    /// What is on the screen, interactable and not covered, in the order of enabling.
    std::vector<PressTarget> FindPressTargets() const;

    /// The pixels that no notch or rounded corner hides.
    Rect safeArea() const;
    /// Left, bottom, right and top, in pixels. A desktop has none.
    void setSafeInsets(Vec4 insets) { _safeInsets = insets; }

    void Run(Phase phase) override;
    int order() const override { return 50; }

private:
    friend class Canvas;
    friend class PointerBackdrop;
    friend class Pressable;

    void Add(Canvas& canvas);
    void Add(PointerBackdrop& backdrop) { _backdrops.push_back(&backdrop); }
    void Add(Pressable& pressable) { _pressables.push_back(&pressable); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Remove(PointerBackdrop& backdrop) { std::erase(_backdrops, &backdrop); }
    void Remove(Pressable& pressable) { std::erase(_pressables, &pressable); }

    /// The object whose handlers of this kind take a touch at the pixel.
    template <class Handler>
    SceneObject* FindHandler(Vec2 screenPoint) const;
    std::optional<Vec2> FindPressPoint(const Pressable& pressable) const;

    void Press();
    void Hold();
    void Release();
    void Scroll(Vec2 position, float notches) const;

    std::vector<Canvas*> _canvases;  ///< In the order of painting.
    std::vector<PointerBackdrop*> _backdrops;
    std::vector<Pressable*> _pressables;
    Vec4 _safeInsets{0.0f};

    PointerEvent _pointer;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    bool _dragging = false;
};

}
