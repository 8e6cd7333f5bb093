#pragma once

#include "engine/core/Handle.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {

/// The usual answers of a hold that takes one jumper at a time and lets it swing from its body's origin. A class that
/// derives from it supplies `rigidBody`, and calls `ForgetHolder` when it is spawned and when it is disabled.
class SingleGrabbable : public IGrabbable {
public:
    /// Where the body is.
    Engine::Vec3 jumpFromPosition() const override;
    Engine::Vec2 anchorPosition() const override { return Engine::Vec2(0.0f); }
    bool showPlayerPull() const override { return true; }
    bool freezePlayer() const override { return false; }
    bool OnEnter(Jumper& jumper) override;
    void OnExit(Jumper& jumper) override;
    Engine::Vec3 GetPositionInTime(float /*seconds*/) const override { return jumpFromPosition(); }
    int GetAttachedCount() const override { return _attached ? 1 : 0; }
    Jumper* GetAttachedAt(int index) const override { return index == 0 ? holder() : nullptr; }

protected:
    ~SingleGrabbable() = default;

    /// Asked when a jumper touches it while it is free.
    virtual bool CanHold(const Jumper& /*jumper*/) const { return true; }
    /// A jumper has been taken, or the holder has let go.
    virtual void OnHolderChanged() {}

    Jumper* holder() const { return _attached; }
    /// The metaball channels of the holder, or of the creature while it is free.
    Engine::Vec4 HolderColor() const;
    /// These two tell nobody.
    void setHolder(Jumper* jumper);
    void ForgetHolder() { _attached = nullptr; }
    /// Makes the holder, if any, let go.
    void DropHolder();

private:
    Engine::Handle<Jumper> _attached;
};

}
