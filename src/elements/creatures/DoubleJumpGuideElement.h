#pragma once

#include <optional>

#include "elements/creatures/AbstractGuideElement.h"

namespace Pelmo::Game {
class PlayerMorph;
}

namespace Pelmo::Game::Elements {

/// Teaches the double jump, in the default challenge only. It hops to a target and waits for the player; from then on
/// it also hops through tokens and jumps again in the air. The first time is the lesson: input is locked, the camera
/// shows the place and time slows down. However the lesson ends, all three are given back.
class DoubleJumpGuideElement final : public AbstractGuideElement {
public:
    /// It holds a token.
    bool HasDoubleJump() const { return _hasDoubleJump; }
    bool CanDoubleJump() const;
    int doubleJumpCount() const { return _doubleJumpCount; }

private:
    struct Choice {
        Engine::Vec2 aim;
        bool isToken = false;
        bool isTarget = false;
    };

    void OnSpawn() override;
    void OnDisable() override;
    void Live(float deltaTime) override;
    void OnGrabbed(IGrabbable& hold, bool placed) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    std::optional<Choice> Choose() const;
    void Hop(const Choice& choice);
    void TakeToken();
    void DoubleJump(Engine::Vec2 aim);

    /// Whether the next double jump is the one to be shown slowly.
    bool IsLessonDue() const;
    void BeginLesson();
    /// Gives everything back at once.
    void EndLesson();
    Engine::Routine RoutineReleaseCamera();

    Engine::Handle<PlayerMorph> _morph;

    Level::ElementReference _targetElement;
    Level::ElementReference _targetElement2;
    float _lessonCameraY = 22.0f;

    Engine::Handle<IGrabbable> _targetGrabbable;
    Engine::Handle<IGrabbable> _targetGrabbable2;
    Engine::RoutineHandle _routineRelease;
    int _doubleJumpCount = 0;
    float _doubleJumpPull = 0.0f;
    bool _hasDoubleJump = false;
    bool _waitForPlayer = false;
    bool _doubleJumpEnabled = false;
    bool _canCollect = true;
    bool _inLesson = false;

    PELMO_DYNAMIC_FIELDS(AbstractGuideElement, _targetElement, _targetElement2, _lessonCameraY)
    BOOST_DESCRIBE_CLASS(DoubleJumpGuideElement, (AbstractGuideElement), (), (), (_morph))
};

}
