#pragma once

#include <memory>
#include <vector>

#include "engine/data/Count.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Camera;
class EdgeCollider;
class PhysicsMaterial;
}

namespace Pelmo::Game {

namespace Configurations {
struct SideWallSection;
}
namespace Elements {
class SideWallElement;
}
namespace Level {
class IThemeProvider;
class LevelTheme;
}

/// Draws the side walls and makes them solid. Only the sections in the camera's view have a mesh and edge colliders;
/// both are built when a section comes into view and reused for another once it has left. In a level of several
/// themes each section wears the wall colour of the band in which it starts.
class SideWallRenderer final : public Engine::Component {
public:
    /// Null when no scene has one.
    static Engine::Handle<SideWallRenderer> instance() { return _instance; }

    void Add(Elements::SideWallElement& element);
    void Remove(const Elements::SideWallElement& element);
    void Clear() { _elements.clear(); }
    /// With `bands`, which must outlive the scene, the theme stands only for heights that it gives no theme.
    void SetTheme(const Level::LevelTheme& theme, const Level::IThemeProvider* bands = nullptr);
    void Render(const Engine::Camera& camera);

private:
    using Section = Configurations::SideWallSection;

    /// What stands for one section.
    struct Strip {
        const Section* section = nullptr;  ///< Only compared. Null while the strip is free.
        bool render = false;               ///< The section was asked for in this frame.
        Engine::Mesh mesh;
        Engine::Affine matrix;
        float depth = 0.0f;
        const Engine::PropertyBlock* paint = nullptr;
        Engine::Handle<Engine::EdgeCollider> colliderLeft;
        Engine::Handle<Engine::EdgeCollider> colliderRight;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    int executionOrder() const override;

    Strip& CreateStrip();
    Strip& GetStrip(const Section& section, const Elements::SideWallElement& element);
    void Fill(Strip& strip, const Section& section, const Elements::SideWallElement& element);
    void Release(Strip& strip);
    const Engine::PropertyBlock& PaintOf(const Level::LevelTheme& theme);
    /// For the height at which the strip's section starts. Null before the first `SetTheme`.
    const Engine::PropertyBlock* PaintAt(const Strip& strip);
    void CreateCollider();
    /// Along the strip's left (0) or right (1) edge.
    Engine::EdgeCollider* AllocateCollider(const Strip& strip, std::size_t edge);

    static inline Engine::Handle<SideWallRenderer> _instance;

    Engine::Count _curveSteps = 10;  ///< Rows of a strip, and points of a collider.
    Engine::Handle<Engine::Material> _material;
    Engine::Count _prewarmCount = 16;
    Engine::Handle<Engine::PhysicsMaterial> _physics;
    bool _generateColliders = true;
    Engine::Handle<Engine::Camera> _camera;

    /// The wall colour of each theme met so far; the first is that of `SetTheme`.
    struct Paint {
        Engine::Handle<const Level::LevelTheme> theme;
        Engine::PropertyBlock properties;
    };
    std::vector<std::unique_ptr<Paint>> _paints;
    const Level::IThemeProvider* _bands = nullptr;
    std::vector<Engine::Handle<const Elements::SideWallElement>> _elements;
    std::vector<std::unique_ptr<Strip>> _strips;
    std::vector<Engine::Handle<Engine::EdgeCollider>> _colliderPool;
    std::vector<int> _triangles;
    std::vector<Section*> _searchList;
    std::vector<Engine::Vec2> _points;

    BOOST_DESCRIBE_CLASS(SideWallRenderer, (Component), (), (),
                         (_curveSteps, _material, _prewarmCount, _physics, _generateColliders, _camera))
};

}
