/*
 * Turns one pointer into gestures and hands them to components. In the input phase Run copies the
 * pointer's position, then calls Press, Hold and Release in that order, so that even a touch that
 * begins and ends within one frame goes through the whole sequence. FindHandler picks the receiver
 * by a hit test and a walk up the parents, and Send delivers the message. Press stores the
 * receivers, which then get the rest of the gesture wherever the finger goes. The layout phase
 * lets the canvases lay themselves out.
 */
#include "engine/ui/Interface.h"

#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/core/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

/// How far a finger may wander and still tap, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.01f;

template <class Handler>
bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

/// Whether or not the object is still active: a handler that saw the start of a gesture must see its end. The message
/// alone names the types of the arguments, which convert to them as in a call.
template <class Handler, class... Arguments>
void Send(SceneObject* object, void (Handler::*message)(const PointerEvent&, Arguments...), const PointerEvent& pointer,
          std::type_identity_t<Arguments>... arguments) {
    // The size and the component are read anew on each turn because a handler may add or remove
    // components, which would invalidate an iterator.
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        Component& component = *object->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.enabled()) Guarded(&component, [&] { (handler->*message)(pointer, arguments...); });
    }
}

}

void Interface::Add(Canvas& canvas) {
    // Canvases of equal order stay in the order of adding, so the later one is painted on top and
    // is also hit first.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.sortingOrder(), {}, &Canvas::sortingOrder), &canvas);
}

Graphic* Interface::HitTest(Vec2 screenPoint) const {
    for (const Canvas* canvas : _canvases | std::views::reverse) {
        if (Graphic* graphic = canvas->IsOverlay() ? canvas->HitTest(screenPoint) : nullptr) return graphic;
    }
    return nullptr;
}

template <class Handler>
SceneObject* Interface::FindHandler(Vec2 screenPoint) const {
    const Component* touched = HitTest(screenPoint);
    // The backdrop stands in only when no graphic was hit; a graphic without a handler on it or
    // above it still swallows the touch. Of several backdrops the one enabled last counts.
    if (!touched && !_backdrops.empty()) touched = _backdrops.back();
    for (Transform* node = touched ? &touched->transform() : nullptr; node; node = node->parent()) {
        if (HasHandler<Handler>(node->object())) return &node->object();
    }
    return nullptr;
}

std::vector<PressTarget> Interface::FindPressTargets() const {
    std::vector<PressTarget> targets;
    for (const Pressable* pressable : _pressables) {
        const std::optional<Vec2> point = pressable->interactable() ? FindPressPoint(*pressable) : std::nullopt;
        if (point && Rect::FromMinMax({}, Screen::size()).Contains(*point)) {
            targets.push_back({pressable->pressName(), *point});
        }
    }
    return targets;
}

std::optional<Vec2> Interface::FindPressPoint(const Pressable& pressable) const {
    const Transform& transform = pressable.transform();
    const auto* canvas = pressable.object().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsOverlay()) {
        // An object outside an overlay canvas can be tapped only through a backdrop, and the
        // camera must turn its position into a pixel. A graphic over that pixel would take the
        // tap, so no point is given then.
        if (_backdrops.empty() || !Camera::main()) return std::nullopt;
        const Vec2 point = Camera::main()->WorldToScreenPoint(transform.position2D());
        return IsPointerOver(point) ? std::nullopt : std::optional(point);
    }

    // A button that spans the screen behind a panel is reached only near its edges.
    constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.05f}, {0.5f, 0.95f}};
    const Rect rect = RectTransform::Of(transform);
    for (const Vec2& probe : kProbes) {
        const Vec2 point = transform.TransformPoint(rect.min() + rect.size() * probe);
        // A probe counts only if a touch there would end at this very object, not at a cover or a
        // child with its own press handler.
        if (FindHandler<IPressHandler>(point) == &pressable.object()) return point;
    }
    return std::nullopt;
}

Rect Interface::safeArea() const {
    return Rect::FromMinMax({_safeInsets.x, _safeInsets.y}, Screen::size() - Vec2(_safeInsets.z, _safeInsets.w));
}

void Interface::Run(Phase phase) {
    if (phase == Phase::Input) {
        const Input* input = World::Find<Input>();
        if (!input) return;
        _pointer.position = input->position();
        if (input->WasPressed()) Press();
        // The frame of the release still counts as held, so a last quick movement can begin a drag
        // and keep Release from sending a click.
        if (input->IsHeld() || input->WasReleased()) Hold();
        if (input->WasReleased()) Release();
        if (input->wheel() != 0.0f) Scroll(input->wheelPosition(), input->wheel());
    } else if (phase == Phase::Layout) {
        for (size_t i = 0; i < _canvases.size(); ++i) Guarded(_canvases[i], [&] { _canvases[i]->UpdateLayout(); });
    }
}

void Interface::Press() {
    _pointer.pressPosition = _pointer.position;
    _pressed = FindHandler<IPressHandler>(_pointer.position);
    _dragged = FindHandler<IDragHandler>(_pointer.position);
    _dragging = false;
    Send(_pressed, &IPressHandler::OnPointerDown, _pointer);
}

void Interface::Hold() {
    if (!_dragged) return;
    // On a screen 1000 pixels high the drag begins beyond 10 pixels.
    if (!_dragging && glm::distance(_pointer.position, _pointer.pressPosition) > kDragThreshold * Screen::size().y) {
        _dragging = true;
        // A list that starts to scroll takes the finger away from the button on it.
        if (_pressed.get() != _dragged.get()) Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _pointer);
        Send(_dragged, &IDragHandler::OnBeginDrag, _pointer);
    }
    if (_dragging) Send(_dragged, &IDragHandler::OnDrag, _pointer);
}

void Interface::Scroll(Vec2 position, float notches) const {
    Send(FindHandler<IScrollHandler>(position), &IScrollHandler::OnScroll, {position, position}, notches);
}

void Interface::Release() {
    // This is null once a drag has taken the press away, and Send then does nothing.
    SceneObject* pressed = std::exchange(_pressed, {});
    SceneObject* dragged = std::exchange(_dragged, {});
    Send(pressed, &IPressHandler::OnPointerUp, _pointer);
    if (std::exchange(_dragging, false)) {
        Send(dragged, &IDragHandler::OnEndDrag, _pointer);
    } else if (FindHandler<IPressHandler>(_pointer.position) == pressed) {
        Send(pressed, &IPressHandler::OnPointerClick, _pointer);
    }
}

}
