#pragma once

#include <vector>

#include "elements/foliage/AbstractBladeElement.h"
#include "engine/core/Curve.h"

namespace Pelmo::Game::Elements {

/// A row of thorns along a polyline, shorter towards its ends. An edge collider through their feet does the killing.
class DeathWallElement final : public AbstractBladeElement {
public:
    /// One kind of thorn.
    struct SpriteIndex {
        int index = 0;         ///< A cell of the blade strip.
        float spacing = 0.0f;  ///< Half the room that it takes along the line.
        float minHeight = 0.0f;
        float weight = 0.0f;  ///< Its chance, relative to the others'.

        BOOST_DESCRIBE_CLASS(SpriteIndex, (), (index, spacing, minHeight, weight), (), ())
    };

    bool loop() const { return _loop; }

private:
    void OnSpawn() override;
    void Plant() override;
    float GetWeightedTotal() const;
    const SpriteIndex& SelectSprite(float totalWeight) const;
    float HeightFactor(const Spot& spot) const;

    std::vector<SpriteIndex> _spriteIndexes;
    float _fallOffWidth = 0.6f;
    Engine::Curve _fallOffCurve = Engine::Curve::Linear();

    bool _loop = false;  ///< A closed wall, which has no ends.
    bool _falloffEdges = true;

    PELMO_DYNAMIC_FIELDS(AbstractBladeElement, _loop, _falloffEdges)
    BOOST_DESCRIBE_CLASS(DeathWallElement, (AbstractBladeElement), (), (),
                         (_spriteIndexes, _fallOffWidth, _fallOffCurve))
};

}
