/*
 * Scatters flowers and pebbles along a line when the theme is set, then animates and draws them on
 * late updates. WalkLine calls back for a spot, and the callback plants one item there and returns
 * the gap to the next. The results lie in fixed arrays, of which only the first _count or
 * _countRocks entries are valid. The wind zone resolved in OnSpawn decides which frame the flowers
 * run towards.
 */
#include "elements/wind/WindFunnelElement.h"

#include "elements/wind/WindZoneElement.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "game/level/LevelTheme.h"
#include "render/layers/SpriteMeshLookup.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(WindFunnelElement, "WindFunnelElement");

namespace {

constexpr PropertyId kTextureOffset("_TextureOffset");
constexpr PropertyId kTextureColor("_TextureColor");
constexpr float kRockDepth = -0.2f;

float RandomIn(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}

void WindFunnelElement::OnSpawn() {
    _target = Resolve<WindZoneElement>(_windTarget);
}

void WindFunnelElement::SetTheme(const Level::LevelTheme& theme) {
    // Every random draw below follows from this seed, so adding, dropping or reordering one
    // changes the whole planting after it.
    SeedRandom();
    // Cleared before the early return: with no flowers OnLateUpdate stops at once, and so never
    // touches an empty sprite list.
    _count = _countRocks = 0;
    if (_sprites.empty() || _layers.empty()) return;
    PlaceFlowers(theme);
    PlaceRocks(theme);
}

int WindFunnelElement::RandomLayer() const {
    return Random::Range(0, static_cast<int>(_layers.size()));
}

// An instance's y axis runs along the line, so its art stands on the x axis.
Affine WindFunnelElement::RandomMatrix(const Spot& spot) const {
    // The size is halved into a scale: 0.8 gives 0.4.
    return Affine::From(spot.position, spot.rotation + 90.0f, Vec2(0.5f * RandomIn(_sizeRange)));
}

void WindFunnelElement::PlaceFlowers(const Level::LevelTheme& theme) {
    const auto plant = [&](const Spot& spot) {
        // A gap this large ends the walk once the array is full.
        if (_count == kCacheSize) return kMaxFloat;
        Flower& flower = _flowers[_count++];
        flower.layer = RandomLayer();
        flower.matrix = RandomMatrix(spot);
        flower.color = theme.SampleThemeColor(_layers[flower.layer], Random::Value() > 0.5f ? 0.0f : 1.0f);
        // Starting frames differ, so the flowers reach their goal one by one.
        flower.frame = Random::Range(0, static_cast<int>(_sprites.size()));
        return RandomIn(_spacingRange);
    };
    WalkLine(plant, _flip);
    // One draw has one depth, so the layers show through the order.
    std::ranges::stable_sort(std::span(_flowers).first(_count), std::greater(), &Flower::layer);
    // Copied only after the sort, so that one index means the same flower in each array.
    std::ranges::transform(flowers(), _matrices.begin(), &Flower::matrix);
    std::ranges::transform(flowers(), _colors.begin(), &Flower::color);
}

void WindFunnelElement::PlaceRocks(const Level::LevelTheme& theme) {
    const auto plant = [&](const Spot& spot) {
        if (_countRocks == kCacheSize) return kMaxFloat;
        // The count moves on in the next statement, so colour and matrix share a slot.
        _colorsRocks[_countRocks] = theme.GetTextureV(_layers[RandomLayer()]);
        _matricesRocks[_countRocks++] = RandomMatrix(spot);
        return RandomIn(_spacingRangeRocks);
    };
    WalkLine(plant, _flip);
}

bool WindFunnelElement::IsOpen() const {
    if (!_target) return _forceOpen;
    // With a rest of 2 seconds the flowers start to open 1.55 seconds into it.
    return _target->IsEffectorEnabled() || _target->windStateTimeLeft() < WindZoneElement::kEmissionOnOffset;
}

void WindFunnelElement::CalculateTextureOffsets() {
    const int goal = IsOpen() ? _animEndIndex : _animStartIndex;
    const Vec2 firstCorner = _sprites.front()->uvRect().min();
    for (std::size_t i = 0; i < _count; ++i) {
        int& frame = _flowers[i].frame;
        // Frames only run forwards and wrap: with 40 of them, opening from 0 to 30 takes 30
        // updates, and closing goes on through 39 back to 0 in 10. The goal must be a valid index,
        // or the flower never comes to rest.
        if (frame != goal) frame = (frame + 1) % static_cast<int>(_sprites.size());
        // Relative to the first sprite, whose mesh and texture the draw uses for every frame.
        _textureOffsets[i] = Vec4(_sprites[frame]->uvRect().min() - firstCorner, 0.0f, 0.0f);
    }
}

void WindFunnelElement::OnLateUpdate() {
    if (_count == 0) return;
    CalculateTextureOffsets();
    // Tested after the animation step, so the frames keep moving while nothing is drawn.
    if (!Graphics::IsDrawing()) return;

    _properties.Clear();
    _properties.SetVectorArray(kTextureOffset, std::span(_textureOffsets).first(_count));
    _properties.SetVectorArray(kTextureColor, std::span(_colors).first(_count));
    Draw(*_sprites.front(), std::span(_matrices).first(_count), *_material, 0.0f);

    // The block is shared, and the flowers' arrays must not go along with the pebbles.
    _properties.Clear();
    _properties.SetFloatArray(kPropertyColorRow, std::span(_colorsRocks).first(_countRocks));
    Draw(*_rock, rocks(), *_materialRocks, kRockDepth);
}

void WindFunnelElement::Draw(const Sprite& sprite, std::span<const Affine> matrices, const Material& material,
                             float depthOffset) {
    _properties.SetTexture(kPropertyMainTexture, sprite.texture());
    Graphics::DrawMeshInstanced(SpriteMeshLookup::GetMeshForSprite(sprite), matrices,
                                transform().position().z + depthOffset, material, object().layer(), &_properties);
}

}
