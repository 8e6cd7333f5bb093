/*
 * Collects the touches of a step, compares them with those of the step before, and calls the
 * listeners on both objects. Box2D reports solid contacts through the listener methods during the
 * step, while Sweep and Gather test triggers by shape. All of them write to _found through Note;
 * Gather then sorts it, drops repeats and makes it the current list. Deliver comes after Gather,
 * and tells exits before enters and stays. Serials identify a touch throughout, so a collider that
 * was switched off and on again counts as a new one.
 */
#include "engine/physics/Contacts.h"

#include <tuple>

#include "engine/data/Assets.h"
#include "engine/physics/PhysicsAssets.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

Collider& OwnerOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool Includes(std::span<const Contacts::Touch> sorted, const Contacts::Touch& touch) {
    // Relies on the order by serials that Gather leaves.
    return std::ranges::binary_search(sorted, touch.serials, {}, &Contacts::Touch::serials);
}

}

bool Contacts::Touch::IsOn(std::size_t side) const {
    const Collider* collider = side == 0 ? first : second;
    return collider && collider->_serial == serials[side];
}

Contacts::Contacts() {
    const auto* settings = Assets::Find<PhysicsSettings>("Physics");
    // Without settings every layer meets every other; with them, only the listed pairs do.
    _meets.fill(settings ? LayerMask() : LayerMask::All());
    if (!settings) return;
    for (const auto& [name, others] : settings->meets) {
        const int layer = Layers::FromName(name);
        _meets[layer] = _meets[layer] | others;
        // Enters each pair the other way round as well, so that listing it under one layer is
        // enough and Meet gives the same answer for either order.
        for (int other = 0; other < Layers::kCount; ++other) {
            if (others.Contains(other)) _meets[other] = _meets[other] | LayerMask::Of(layer);
        }
    }
}

bool Contacts::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Meet(OwnerOf(a), OwnerOf(b));
}

void Contacts::BeginContact(b2Contact* contact) {
    // Noted at once, because a contact may be over again by the end of the step, and the
    // velocities here are from before the impact.
    NoteSolid(*contact);
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    if (IsAtSeam(*contact)) contact->SetEnabled(false);
}

bool Contacts::CanTrigger(const Collider& a, const Collider& b) const {
    if (!(a._isTrigger || b._isTrigger) || !Meet(a, b) || &a.object() == &b.object()) return false;
    // Colliders carried by one body do not trigger each other, but two without a body may.
    return !a._body || a._body != b._body;
}

Contacts::Touch& Contacts::Note(Collider& a, Collider& b) {
    Collider& first = a._serial < b._serial ? a : b;
    Collider& second = &first == &a ? b : a;
    // The sequence is the place in the list, so earlier notes have lower numbers. The reference
    // holds only until the next note, which may move the list.
    return _found.emplace_back(
        Touch{&first, &second, {first._serial, second._serial}, _found.size(), a._isTrigger || b._isTrigger});
}

void Contacts::NoteSolid(b2Contact& contact) {
    // What PreSolve disables is not reported either.
    if (IsAtSeam(contact)) return;
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);

    Touch& touch = Note(OwnerOf(a), OwnerOf(b));
    // Box2D's normal runs from A to B, and ours from first to second. If A moves at (3, 0) towards
    // a resting B that was enabled earlier, B is first and the relative velocity becomes (-3, 0).
    const float sign = touch.first == &OwnerOf(a) ? 1.0f : -1.0f;
    touch.point = FromBox2D(manifold.points[0]);
    touch.normal = sign * FromBox2D(manifold.normal);
    touch.relativeVelocity = sign * FromBox2D(a->GetBody()->GetLinearVelocity() - b->GetBody()->GetLinearVelocity());
}

void Contacts::Sweep(Collider& circle, Vec2 travel, std::span<Collider* const> colliders) {
    // The circle has already arrived, so its start is found by going back along the travel. Its
    // path must not be empty.
    const Vec2 end = circle._shape.points.front();
    const Vec2 way[] = {end - travel, end};
    const Shape swept{way, circle._shape.origin, circle._shape.radius};
    const Shape before{{way, 1}, swept.origin, swept.radius};
    const Rect bounds = swept.bounds();
    for (Collider* other : colliders) {
        if (!bounds.Overlaps(other->_bounds) || !CanTrigger(circle, *other)) continue;
        // A trigger that the circle was already in at the start is no new encounter. One that it
        // ends up in may be noted again by Gather, which merges the two.
        if (swept.Overlaps(other->_shape) && !before.Overlaps(other->_shape)) Note(circle, *other);
    }
}

void Contacts::Gather(b2World& simulation, std::span<Collider* const> colliders) {
    for (b2Contact* contact = simulation.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) NoteSolid(*contact);
    }

    // Only what moved can have begun or ceased to overlap.
    for (const Touch& touch : _touches) {
        // Triggers at rest are carried over untested. Solid touches need no such help, since Box2D
        // still lists them.
        if (touch.isTrigger && touch.Holds() && !touch.first->_moved && !touch.second->_moved) {
            Note(*touch.first, *touch.second);
        }
    }
    for (Collider* mover : colliders) {
        if (!mover->_moved) continue;
        for (Collider* other : colliders) {
            if (!mover->_bounds.Overlaps(other->_bounds) || !CanTrigger(*mover, *other)) continue;
            // When both have moved, the pair comes up twice and is tested in the turn of the lower
            // serial: of 3 and 7, in that of 3.
            const bool alreadyTried = other->_moved && other->_serial < mover->_serial;
            if (!alreadyTried && mover->_shape.Overlaps(other->_shape)) Note(*mover, *other);
        }
    }
    // Waits until all pairs are done, because the test above reads the flags of both sides.
    for (Collider* collider : colliders) collider->_moved = false;

    // Of a pair's several notes the earliest is kept: it has the velocities from before the impact.
    std::ranges::sort(_found, {}, [](const Touch& touch) { return std::tie(touch.serials, touch.sequence); });
    _found.erase(std::ranges::unique(_found, {}, &Touch::serials).begin(), _found.end());
    // The last touches become the earlier ones and the new ones take their place, while the oldest
    // list lends its memory to the next step.
    _earlier.swap(_touches);
    _touches.swap(_found);
    _found.clear();
}

void Contacts::Deliver() {
    for (const Touch& touch : _earlier) {
        if (touch.entered && !Includes(_touches, touch)) Tell(touch, Stage::Exit);
    }
    for (Touch& touch : _touches) {
        const bool continues = Includes(_earlier, touch);
        // A callback earlier in this loop may have switched off a collider. A new touch broken
        // that way is marked as not entered, and so gets no exit later.
        touch.entered = continues || touch.Holds();
        if (touch.Holds()) Tell(touch, continues ? Stage::Stay : Stage::Enter);
    }
}

void Contacts::Tell(const Touch& touch, Stage stage) {
    // A collider that no longer exists cannot be handed to a listener, so its partner is told
    // nothing.
    if (!touch.first || !touch.second) return;

    for (std::size_t side = 0; side < 2; ++side) {
        const SceneObject& object = (side == 0 ? touch.first : touch.second)->object();
        Collider& other = side == 0 ? *touch.second : *touch.first;
        // A listener is told the normal and velocity of the other as seen from itself, which for
        // the first collider is the reverse of what is stored.
        const float sign = side == 0 ? -1.0f : 1.0f;
        const Collision collision{other, touch.point, sign * touch.normal, sign * touch.relativeVelocity};

        // Goes by index and reads the size anew, since a callback may add or remove components. It
        // stops once this side's collider is switched off, which is why a disabled one hears no
        // exit.
        for (std::size_t i = 0; i < object.components().size() && touch.IsOn(side); ++i) {
            Component& listener = *object.components()[i];
            if (!listener.IsActiveAndEnabled()) continue;
            Guarded(&listener, [&] {
                if (stage == Stage::Stay) {
                    touch.isTrigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
                } else if (stage == Stage::Enter) {
                    touch.isTrigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(collision);
                } else {
                    touch.isTrigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
                }
            });
        }
    }
}

}
