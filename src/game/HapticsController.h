#pragma once

#include "engine/core/Math.h"
#include "framework/Singleton.h"

namespace Engine {
enum class HapticImpact;
}

namespace Pelmo::Model {

/// Turns moments of play into short taps of the device, where it can give them.
class HapticsController final : public Kavu::Singleton<HapticsController> {
public:
    bool IsAvailable() const;

    void Bounce() const;
    /// The faster, the harder.
    void Died(Engine::Vec2 velocity) const;
    void EnterCheckpoint() const;
    void ExitCheckpoint() const;
    void ExitFloor() const;
    void LevelComplete() const;

private:
    void Play(Engine::HapticImpact impact) const;

    BOOST_DESCRIBE_CLASS(HapticsController, (Singleton), (), (), ())
};

}
