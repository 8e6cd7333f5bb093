#pragma once

#include <memory>
#include <vector>

#include "engine/data/Count.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Transform.h"
#include "game/level/ThemeGroup.h"
#include "render/grass/GrassRendererLayer.h"

namespace Engine {
class Camera;
}

namespace Pelmo::Game {

class GameEngine;
class Player;

namespace Level {
class IThemeProvider;
}

/// Draws and moves every blade of a level: grass, lichen, bushes, vine leaves and thorns. Elements hand it their blades
/// under a group id. There is one layer, and one instanced draw, for each colour group in each theme band.
class GrassRenderer final : public Engine::Component {
public:
    /// One slot: a colour group that blades can have.
    struct GrassRendererLayerData {
        Level::ThemeGroup themeColor{};
        Engine::Vec2 movementScale{0.0f};  ///< The frequency and the amplitude of the sway.

        BOOST_DESCRIBE_CLASS(GrassRendererLayerData, (), (themeColor, movementScale), (), ())
    };

    static constexpr std::size_t kLayerCapacity = 1023;

    /// Null when no scene has one.
    static Engine::Handle<GrassRenderer> instance() { return _instance; }

    /// Starts over, with empty layers for the provider's theme bands.
    void Init(const Level::IThemeProvider& themeProvider);

    int layerCount() const { return static_cast<int>(_layers.size()); }
    const GrassRendererLayer& layer(int index) const { return *_layers.at(static_cast<std::size_t>(index)); }
    /// The layer for a blade at height `y`. A group with no slot gets the first.
    int GetLayer(Level::ThemeGroup group, float y) const;
    /// These two take a slot, not a layer, and give 0 for one that does not exist.
    int GetRenderLayer(int slot) const;
    Level::ThemeGroup GetThemeGroup(int slot) const;

    /// A new id at each call, since the last `Init`.
    int GetGroupID() { return _groupID++; }
    /// A layer that does not exist is ignored.
    void Add(int groupID, int layer, GrassData data);
    void RemoveAll(int groupID);
    void SetWindActiveForGroup(int groupID, bool active);

    /// A whole frame's work at once.
    void ForceUpdate();
    void Render(const Engine::Camera& camera);

private:
    void OnWake() override { _instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _layers.clear(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    int executionOrder() const override;

    Engine::Vec2 TargetPosition() const;
    void GatherVisible(const GrassRendererLayer& layer, const Engine::Rect& view);

    static inline Engine::Handle<GrassRenderer> _instance;

    Engine::Handle<Player> _player;
    float _playerRadius = 0.2f;
    float _spriteWidth = 128.0f;  ///< Texels of one blade picture in the material's texture.
    /// Rows of a blade, which a strong bend needs; the shader folds a gentle one onto fewer. Without a GPU each
    /// triangle is dear.
    Engine::Count _segments = 10;
    std::vector<GrassRendererLayerData> _layerData;
    Engine::Handle<GameEngine> _engine;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::Material> _material;

    Engine::Mesh _mesh;
    std::vector<std::unique_ptr<GrassRendererLayer>> _layers;  ///< All slots of the first band, then of the next.
    std::vector<float> _themePositions;
    Engine::Vec2 _lastTargetPosition{0.0f};
    int _groupID = 0;

    // The blades of one layer that the camera sees.
    std::vector<Engine::Affine> _visibleMatrices;
    std::vector<Engine::Vec4> _visibleData;
    std::vector<Engine::Vec4> _visibleTextureOffsets;
    Engine::PropertyBlock _materialProperties;

    BOOST_DESCRIBE_CLASS(GrassRenderer, (Component), (), (),
                         (_player, _playerRadius, _spriteWidth, _segments, _layerData, _engine, _camera, _material))
};

}
