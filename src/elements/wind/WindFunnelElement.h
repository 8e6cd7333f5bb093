#pragma once

#include <array>

#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/graphics/PropertyBlock.h"
#include "game/level/ThemeGroup.h"

namespace Engine {
class Material;
class Sprite;
}

namespace Pelmo::Game::Elements {

class WindZoneElement;

/// A row of trumpet flowers and pebbles at the mouth of a wind zone. The flowers open just before each gust and close
/// after it, which is all that they do. Each of the two kinds is one instanced draw.
class WindFunnelElement final : public AbstractPointBasedElement {
public:
    /// The most flowers, and the most pebbles: the rest of a longer line stays bare.
    static constexpr std::size_t kCacheSize = 100;

    struct Flower {
        Engine::Affine matrix;
        Engine::Color color{1.0f};
        int layer = 0;
        int frame = 0;
    };

    void SetTheme(const Level::LevelTheme& theme) override;
    bool CanRemove() const override { return true; }

    /// Far to near.
    std::span<const Flower> flowers() const { return std::span(_flowers).first(_count); }
    std::span<const Engine::Affine> rocks() const { return std::span(_matricesRocks).first(_countRocks); }

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _flip, _forceOpen, _windTarget)

private:
    void OnSpawn() override;
    void OnDisable() override { _target = nullptr; }
    void OnLateUpdate() override;

    void PlaceFlowers(const Level::LevelTheme& theme);
    void PlaceRocks(const Level::LevelTheme& theme);
    int RandomLayer() const;
    Engine::Affine RandomMatrix(const Spot& spot) const;
    bool IsOpen() const;
    /// Moves each flower one frame on, until it shows the open or the closed one.
    void CalculateTextureOffsets();
    void Draw(const Engine::Sprite& sprite, std::span<const Engine::Affine> matrices, const Engine::Material& material,
              float depthOffset);

    std::vector<Engine::Handle<Engine::Sprite>> _sprites;  ///< A loop of frames of one size, in one atlas.
    Engine::Handle<Engine::Sprite> _rock;
    Engine::Handle<Engine::Material> _material;
    Engine::Handle<Engine::Material> _materialRocks;
    Engine::Vec2 _spacingRange{0.1f, 0.2f};
    Engine::Vec2 _spacingRangeRocks{0.1f, 0.2f};
    Engine::Vec2 _sizeRange{0.5f, 1.0f};     ///< Twice the scale.
    std::vector<Level::ThemeGroup> _layers;  ///< Near to far.
    int _animStartIndex = 0;                 ///< The closed frame.
    int _animEndIndex = 30;                  ///< The open frame.

    bool _flip = false;       ///< They stand on the left of the line instead.
    bool _forceOpen = false;  ///< Decides when there is no zone.
    Level::ElementReference _windTarget;

    Engine::Handle<WindZoneElement> _target;
    std::size_t _count = 0;
    std::array<Flower, kCacheSize> _flowers;
    std::array<Engine::Affine, kCacheSize> _matrices;
    std::array<Engine::Vec4, kCacheSize> _colors{};
    std::array<Engine::Vec4, kCacheSize> _textureOffsets{};
    std::size_t _countRocks = 0;
    std::array<Engine::Affine, kCacheSize> _matricesRocks;
    std::array<float, kCacheSize> _colorsRocks{};
    Engine::PropertyBlock _properties;

    BOOST_DESCRIBE_CLASS(WindFunnelElement, (AbstractPointBasedElement), (), (),
                         (_sprites, _rock, _material, _materialRocks, _spacingRange, _spacingRangeRocks, _sizeRange,
                          _layers, _animStartIndex, _animEndIndex))
};

}
