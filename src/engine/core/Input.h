#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/World.h"

namespace Engine {

/// The fingers and the back key, as the game sees them during a frame. The platform pushes what happens; a press
/// and a release that arrive within one frame are shown in two, so that neither is missed.
/// The finger that comes down while no other is the pointer becomes it. Positions are in pixels of the game's screen,
/// from its lower left corner.
class Input final : public System {
public:
    static Input& instance() { return World::Get<Input>(); }

    struct Touch {
        int finger;
        Vec2 position;
    };

    /// Every finger that is down, the earliest first.
    std::span<const Touch> touches() const { return _touches; }

    /// The pointer came down in this frame.
    bool WasPressed() const { return _pressed; }
    /// True from the frame of the press up to, not including, that of the release.
    bool IsHeld() const { return _held; }
    bool WasReleased() const { return _released; }
    /// Where the pointer is, or last was.
    Vec2 position() const { return _position; }
    bool WasBackPressed() const { return _back; }
    /// Notches that the mouse wheel turned in this frame, above zero away from the user, and where the mouse was.
    float wheel() const { return _wheel; }
    Vec2 wheelPosition() const { return _wheelPosition; }

    void PushDown(Vec2 position, int finger = 0) { _queue.push_back({Kind::Down, position, finger}); }
    void PushMove(Vec2 position, int finger = 0) { _queue.push_back({Kind::Move, position, finger}); }
    void PushUp(int finger = 0) { _queue.push_back({Kind::Up, {}, finger}); }
    void PushBack() { _queue.push_back({Kind::Back, {}, 0}); }
    void PushWheel(Vec2 position, float notches) { _queue.push_back({Kind::Wheel, position, 0, notches}); }

    void Run(Phase phase) override;
    /// Before the systems that read it.
    int order() const override { return -100; }

private:
    enum class Kind { Down, Move, Up, Back, Wheel };
    struct Change {
        Kind kind;
        Vec2 position;
        int finger;
        float notches = 0.0f;
    };

    /// False when the change has to wait for the next frame.
    bool Apply(const Change& change);

    std::vector<Change> _queue;
    std::vector<Touch> _touches;
    bool _anyLanded = false;
    bool _anyMoved = false;
    bool _anyLifted = false;

    int _pointer = 0;
    Vec2 _position{0.0f};
    bool _pressed = false;
    bool _held = false;
    bool _released = false;
    bool _back = false;
    float _wheel = 0.0f;
    Vec2 _wheelPosition{0.0f};
};

}
