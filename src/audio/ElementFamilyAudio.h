/*
 * Declares three loops, each shared by all the elements of one kind. `OnWake` publishes the
 * instance and `OnStart` names the sound through `Init`; only from then on can `Add` take members.
 * The base class asks `GetLoudestVolume`, which calls the `GetVolume` given here for each living
 * member.
 */
#pragma once

#include "audio/AbstractElementGroupAudio.h"

namespace Pelmo::Game::Elements {
class MovingDeathArea;
class WaterfallElement;
class WindZoneElement;
}

namespace Pelmo::Audio {

/// The wind, which is heard from a moment before it blows.
class WindAudioController final : public AbstractElementGroupAudio<Game::Elements::WindZoneElement> {
public:
    // Null until the component wakes, so callers must check it.
    static Engine::Handle<WindAudioController> instance() { return _instance; }

private:
    void OnWake() override { _instance = this; }
    // `Add` drops an element for which `Join` returns false, as it does before this call, and does
    // not keep it for later.
    void OnStart() override { Init("Wind"); }
    float GetVolume(const Game::Elements::WindZoneElement& element, const GameAudioController& audio) const override;

    static inline Engine::Handle<WindAudioController> _instance;

    // Both are scaled by the camera's zoom: at an orthographic size of 10 they act as 2.5 and 11.
    float _range = 1.25f;
    float _falloff = 5.5f;

    BOOST_DESCRIBE_CLASS(WindAudioController, (AbstractGroupAudio), (), (), (_range, _falloff))
};

/// Waterfalls, which fade with the distance from their edges.
class WaterfallAudioController final : public AbstractElementGroupAudio<Game::Elements::WaterfallElement> {
public:
    static Engine::Handle<WaterfallAudioController> instance() { return _instance; }

private:
    void OnWake() override { _instance = this; }
    void OnStart() override { Init("Waterfall"); }
    float GetVolume(const Game::Elements::WaterfallElement& element, const GameAudioController& audio) const override;

    static inline Engine::Handle<WaterfallAudioController> _instance;

    // There is no range field, as half the waterfall's width and height serve as the ranges.
    float _falloffX = 3;
    float _falloffY = 5;

    BOOST_DESCRIBE_CLASS(WaterfallAudioController, (AbstractGroupAudio), (), (), (_falloffX, _falloffY))
};

/// The amoebas that go round in circles.
class CircleDeathAudioController final : public AbstractElementGroupAudio<Game::Elements::MovingDeathArea> {
public:
    static Engine::Handle<CircleDeathAudioController> instance() { return _instance; }

private:
    void OnWake() override { _instance = this; }
    void OnStart() override { Init("AmoebaCircle"); }
    float GetVolume(const Game::Elements::MovingDeathArea& element, const GameAudioController& audio) const override;

    static inline Engine::Handle<CircleDeathAudioController> _instance;

    float _range = 3;
    float _falloff = 3;

    // The base is named as `AbstractGroupAudio` and not as the template, so that its `_group` is
    // described along with these fields.
    BOOST_DESCRIBE_CLASS(CircleDeathAudioController, (AbstractGroupAudio), (), (), (_range, _falloff))
};

}
