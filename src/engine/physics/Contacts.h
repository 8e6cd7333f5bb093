#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Fixtures.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Keeps which colliders touch which, and tells their objects of every change once the step is over. Solid contacts
/// come from Box2D; overlaps with triggers are found here, because Box2D sees none unless a body is dynamic.
class Contacts final : public b2ContactListener, public b2ContactFilter {
public:
    /// Two colliders in touch; `first` is the one that was enabled earlier.
    struct Touch {
        Handle<Collider> first;
        Handle<Collider> second;
        std::array<std::uint32_t, 2> serials{};
        std::size_t sequence = 0;
        bool isTrigger = false;
        bool entered = false;  ///< One that was broken off before anybody heard of it has no exit.
        Vec2 point{0.0f};
        Vec2 normal{0.0f};            ///< From the first towards the second.
        Vec2 relativeVelocity{0.0f};  ///< The first's, as seen from the second.

        /// Whether neither has been switched off since.
        bool Holds() const { return IsOn(0) && IsOn(1); }
        bool IsOn(std::size_t side) const;
    };

    Contacts();

    /// As of the last step, in the order of their colliders' enabling.
    std::span<const Touch> touches() const { return _touches; }

    /// After a step, with every collider refreshed.
    void Gather(b2World& simulation, std::span<Collider* const> colliders);
    /// Exits, then enters and stays. The callbacks may do anything.
    void Deliver();

    /// The way that a fast circle has just come, so that it does not skip a thin trigger.
    void Sweep(Collider& circle, Vec2 travel, std::span<Collider* const> colliders);

private:
    enum class Stage { Enter, Stay, Exit };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    bool Meet(const Collider& a, const Collider& b) const { return _meets[a._layer].Contains(b._layer); }
    bool CanTrigger(const Collider& a, const Collider& b) const;
    Touch& Note(Collider& a, Collider& b);
    void NoteSolid(b2Contact& contact);
    static void Tell(const Touch& touch, Stage stage);

    std::array<LayerMask, Layers::kCount> _meets;
    std::vector<Touch> _found;  ///< During this step, with repeats.
    std::vector<Touch> _touches;
    std::vector<Touch> _earlier;
};

}
