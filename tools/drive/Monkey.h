#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Drive {

class Driver;

/// Plays the whole application at random, to find what nobody thought of: touches, presses, back keys, jumps, resizes,
/// focus changes and frames from a millisecond to a second. Now and then it follows a route for a while, so that it
/// gets on in the game. The driver's seed decides all that it does.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Throws when it meets a screen that cannot be left.
    void Play(int frames);

private:
    void Act();
    void PressSomething();
    void JumpOrClimb();
    void Idle();
    void ExpectAWayOn();
    Engine::Vec2 AnyPoint();

    Driver& _driver;
    Engine::RandomGenerator _random;
};

}
