#pragma once

#include "elements/zones/AbstractStripElement.h"

namespace Pelmo::Game::Elements {

/// The loop of the ambience that a zone drives. `Chaser` drives none.
enum class AudioZoneLayer { Foliage1, Foliage2, Chaser };
BOOST_DESCRIBE_ENUM(AudioZoneLayer, Foliage1, Foliage2, Chaser)

/// A strip along which a foliage loop fades in. Once spawned it stays, and alone sets the foliage's blend.
class AudioBlendElement final : public AbstractStripElement {
public:
    using Type = AudioZoneLayer;

    AudioBlendElement() : AbstractStripElement(2.0f) {}

    bool CanRemove() const override { return !environment(); }

private:
    void OnPlayerInside(bool /*entering*/) override { Toggle(true); }
    void OnPlayerLeft() override { Toggle(false); }
    void OnStepped() override;
    void Toggle(bool enable);

    Type _layer = Type::Foliage1;

    bool _isLayerOn = false;

    PELMO_DYNAMIC_FIELDS(AbstractStripElement, _layer)
    BOOST_DESCRIBE_CLASS(AudioBlendElement, (AbstractStripElement), (), (), ())
};

/// A zone that has the ambience fade a foliage loop in or out.
class AudioLayerElement final : public AbstractElement {
public:
    using Type = AudioZoneLayer;

    bool CanRemove() const override { return true; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Type _layer = Type::Foliage1;
    bool _enable = true;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _layer, _enable)
    BOOST_DESCRIBE_CLASS(AudioLayerElement, (AbstractElement), (), (), ())
};

/// A zone that plays a game sound each time it is entered.
class AudioTriggerElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    std::string _key;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _key)
    BOOST_DESCRIBE_CLASS(AudioTriggerElement, (AbstractElement), (), (), ())
};

}
