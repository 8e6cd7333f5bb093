#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "framework/Singleton.h"

namespace Pelmo::Game {

/// Draws the segments of all bounce walls in one call, at its own object's z. The walls hand over their segments anew
/// in every frame, each with the palette row of its band.
class BounceWallRenderer final : public Kavu::Singleton<BounceWallRenderer> {
public:
    static constexpr std::size_t kCapacity = 1023;

    /// Empties it and takes the texture of its sprite.
    void Init();
    /// Ignored before the first `Init`, and once the frame is full.
    void AddToRenderer(const Engine::Affine& matrix, float colorRow);

private:
    void OnLateUpdate() override;
    int executionOrder() const override;

    Engine::Handle<Engine::Material> _material;
    Engine::Handle<Engine::Sprite> _sprite;

    bool _initialised = false;
    std::vector<Engine::Affine> _matrices;
    std::vector<float> _colorRows;  ///< One for each matrix.
    Engine::PropertyBlock _properties;

    BOOST_DESCRIBE_CLASS(BounceWallRenderer, (Singleton), (), (), (_material, _sprite))
};

}
