#pragma once

#include <array>

#include "elements/kit/AbstractPointBasedElement.h"
#include "elements/walls/FloatingWallElement.h"
#include "engine/scene/Tween.h"
#include "game/camera/ICameraState.h"

namespace Pelmo::Game {
class Trigger;
}

namespace Pelmo::Game::Elements {

/// The inside of a tunnel. Its `Trigger` tells the cover whether the player is there.
class TunnelAreaElement final : public FloatingWallElement {
private:
    void OnSpawn() override;

    bool _render = true;

    PELMO_DYNAMIC_FIELDS(FloatingWallElement, _render)
    BOOST_DESCRIBE_CLASS(TunnelAreaElement, (FloatingWallElement), (), (), ())
};

/// What hides one mouth of a tunnel. An exit block is also solid, for as long as the tunnel is fully opaque.
class TunnelTipElement final : public FloatingWallElement {
public:
    void SetAlpha(float alpha) override;

private:
    void OnSpawn() override;

    bool _isExitBlock = false;

    PELMO_DYNAMIC_FIELDS(FloatingWallElement, _isExitBlock)
    BOOST_DESCRIBE_CLASS(TunnelTipElement, (FloatingWallElement), (), (), ())
};

/// A strip of wall colour over a tunnel. While the player is under it, it turns see-through together with the tips and
/// the area, silences the walls and keeps the camera on the player.
class TunnelCoverElement final : public AbstractPointBasedElement, public ICameraState {
public:
    float zoom() const override { return _zoom; }
    bool IsXLocked() const override { return false; }
    bool IsBlocking() const override { return true; }
    float xPosition() const override { return _xoffset; }
    float yOffset() const override { return _yoffset; }
    void ChangeYOffset(float target, float replace) override;

    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;

    float alpha() const { return _alpha; }

private:
    void OnSpawn() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool IsAreaTriggered() const;
    void ChangeState(bool active, bool force);
    void ApplyAlpha();

    float _fadeTime = 0.25f;
    float _fadeAlpha = 0.3f;

    bool _cameraControl = true;
    bool _overlay = true;  ///< Without it nothing is drawn and nothing fades.
    bool _blockWalls = true;
    bool _triggeredByArea = false;
    float _zoom = 5.0f;
    float _xoffset = 0.0f;
    float _yoffset = 0.25f;
    float _width = 0.5f;
    Level::ElementReference _tip1;
    Level::ElementReference _tip2;
    Level::ElementReference _area;

    std::array<Engine::Handle<FloatingWallElement>, 3> _walls;  ///< The tips, then the area; any may be missing.
    Engine::Handle<Trigger> _areaTrigger;
    Engine::Tween _fade;
    Engine::Color _color{1.0f};
    float _alpha = 1.0f;
    bool _active = false;

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _cameraControl, _overlay, _blockWalls, _triggeredByArea, _zoom,
                         _xoffset, _yoffset, _width, _tip1, _tip2, _area)
    BOOST_DESCRIBE_CLASS(TunnelCoverElement, (AbstractPointBasedElement), (), (), (_fadeTime, _fadeAlpha))
};

}
