#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Handle.h"

namespace Pelmo::Game {

/// A framing of the follow camera. States are told apart by identity, and each is an `Engine::Object`.
class ICameraState {
public:
    /// Half the height of the view on a 9:16 screen.
    virtual float zoom() const = 0;
    /// Whether the camera stays at `xPosition` instead of following sideways.
    virtual bool IsXLocked() const = 0;
    /// While a blocking state is active, another enters only by force.
    virtual bool IsBlocking() const { return false; }
    virtual float xPosition() const = 0;
    /// How far up the view the player is shown, from 0 to 1.
    virtual float yOffset() const = 0;
    /// A state whose `yOffset` is `target` takes `replace` instead.
    virtual void ChangeYOffset(float /*target*/, float /*replace*/) {}

protected:
    ~ICameraState() = default;
};

/// A framing that is only its numbers. A copy is another state.
class CameraState final : public Engine::Object, public ICameraState {
public:
    CameraState() = default;
    CameraState(float zoom, bool isXLocked, float xPosition, float yOffset)
        : _zoom(zoom), _isXLocked(isXLocked), _xPosition(xPosition), _yOffset(yOffset) {}

    float zoom() const override { return _zoom; }
    bool IsXLocked() const override { return _isXLocked; }
    float xPosition() const override { return _xPosition; }
    float yOffset() const override { return _yOffset; }
    void ChangeYOffset(float target, float replace) override {
        if (_yOffset == target) _yOffset = replace;
    }

private:
    float _zoom = 0.0f;
    bool _isXLocked = false;
    float _xPosition = 0.0f;
    float _yOffset = 0.0f;

    BOOST_DESCRIBE_CLASS(CameraState, (), (), (), (_zoom, _isXLocked, _xPosition, _yOffset))
};

}
