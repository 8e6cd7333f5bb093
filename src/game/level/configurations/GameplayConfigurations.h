#pragma once

#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game::Configurations {

/// How a turning blaster steps through its arc.
class BlasterConfiguration final : public ElementConfiguration {
public:
    int arcSteps() const { return _arcSteps; }
    float arcSize() const { return _arcSize; }
    bool pingPong() const { return _pingPong; }
    float changeInterval() const { return _changeInterval; }
    float changeTime() const { return _changeTime; }

    void Check() const override;

private:
    int _arcSteps = 4;
    float _arcSize = 180.0f;  ///< Degrees.
    bool _pingPong = true;
    float _changeInterval = 1.0f;  ///< Seconds between turns.
    float _changeTime = 0.2f;      ///< Seconds that a turn takes.

    BOOST_DESCRIBE_CLASS(BlasterConfiguration, (ElementConfiguration), (), (),
                         (_arcSteps, _arcSize, _pingPong, _changeInterval, _changeTime))
};

/// Marks a kind whose placements count as the level's collectables.
class CollectableConfiguration final : public ElementConfiguration {
    BOOST_DESCRIBE_CLASS(CollectableConfiguration, (ElementConfiguration), (), (), ())
};

/// How the half safe, half deadly disc turns.
class DoubleSidedConfiguration final : public ElementConfiguration {
public:
    float spinAmount() const { return _spinAmount; }
    float spinInterval() const { return _spinInterval; }

    void Check() const override;

private:
    float _spinAmount = 90.0f;  ///< Degrees.
    float _spinInterval = 1.0f;

    BOOST_DESCRIBE_CLASS(DoubleSidedConfiguration, (ElementConfiguration), (), (), (_spinAmount, _spinInterval))
};

/// Whether a switch fires once or at every touch.
class SwitchConfiguration final : public ElementConfiguration {
public:
    bool IsToggleSwitch() const { return _isToggleSwitch; }

private:
    bool _isToggleSwitch = false;

    BOOST_DESCRIBE_CLASS(SwitchConfiguration, (ElementConfiguration), (), (), (_isToggleSwitch))
};

/// The direction, strength and rhythm of a wind.
class WindZoneConfiguration final : public ElementConfiguration {
public:
    float angle() const { return _angle; }
    float force() const { return _force; }
    bool timerEnabled() const { return _timerEnabled; }
    bool applyGravity() const { return _applyGravity; }
    float timeOn() const { return _timeOn; }
    float timeOff() const { return _timeOff; }
    float drag() const { return _drag; }

    void Check() const override;

private:
    float _angle = 0.0f;  ///< Degrees; 0 blows to the right.
    float _force = 0.0f;
    bool _timerEnabled = false;
    bool _applyGravity = false;  ///< The spores fall while the wind rests.
    float _timeOn = 1.5f;
    float _timeOff = 3.0f;
    float _drag = 0.0f;

    BOOST_DESCRIBE_CLASS(WindZoneConfiguration, (ElementConfiguration), (), (),
                         (_angle, _force, _timerEnabled, _applyGravity, _timeOn, _timeOff, _drag))
};

}
