#pragma once

#include <optional>
#include <vector>

#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/core/Curve.h"
#include "game/level/ElementContracts.h"
#include "render/layers/SpriteMeshLookup.h"

namespace Engine {
class Material;
class MeshRenderer;
class PolygonCollider;
}

namespace Pelmo::Game {
class BloaterEyeball;
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A blob that swells out to its placed outline and shrinks again, on a cycle of the scaled world clock. Each point of
/// the outline is the end of a ray from its origin; the body, the collider, a few thorns and its eyes ride on the rays.
class BloaterElement final : public AbstractPointBasedElement, public IRequiresUpdate {
public:
    enum class State { Small, Expanding, Expanded, Shrinking };

    State state() const { return _state; }

    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;

private:
    struct BloaterAttachment {
        std::size_t index = 0;       ///< Its ray.
        float offset = 0.0f;         ///< Beyond the outline, when fully out.
        float retractOffset = 0.0f;  ///< The same when retracted.
    };

    struct Ray {
        Engine::Vec2 normal{0.0f};
        float edge = 0.0f;   ///< Its full length.
        float speed = 1.0f;  ///< The blend at which it reaches that.
        float computedEdge = 0.0f;
    };

    struct Phase {
        State state = State::Small;
        float blend = 0.0f;
    };

    void OnSpawn() override;
    void OnDisable() override { ReleaseEyes(); }

    void TakeEyes(const Level::LevelTheme& theme);
    void ReleaseEyes();
    void BuildBody();
    void PlaceAttachments();
    bool NearbyAttachment(std::size_t index) const;

    Phase CurrentPhase() const;
    void Enter(State state);
    void ShapeBody(float blend);
    void DrawAttachments(float blend) const;
    void MoveEyes(float blend);
    /// On a ray, so far beyond its present end.
    Engine::Vec2 PointOn(std::size_t index, float offset = 0.0f) const;

    float _retractedSize = 0.2f;
    Engine::Curve _curveBlend = Engine::Curve::Linear();
    Engine::Curve _curveBlendOut = Engine::Curve::Linear();
    Engine::Curve _curveScale = Engine::Curve::Linear();
    float _growTime = 0.4f;
    Engine::Handle<Engine::PolygonCollider> _collider;
    Engine::Handle<Engine::Sprite> _spriteAttachment;
    Engine::Handle<Engine::Material> _materialAttachment;
    Engine::Handle<ThemeRenderer> _themeRenderer;
    std::vector<Engine::Handle<Engine::Material>> _materials;

    float _retractedTime = 1.0f;
    float _expandedTime = 1.0f;
    float _overlapTime = 0.0f;  ///< Added to the grow and to the shrink, and spent retracted.
    int _eyeCount = 3;
    float _timeOffset = 0.0f;  ///< In cycles.

    Engine::Handle<Engine::MeshRenderer> _meshRenderer;
    Engine::Mesh _mesh;
    std::vector<Ray> _rays;
    std::vector<Engine::Vec2> _vertices;  ///< The outline, then the origin.
    std::vector<BloaterAttachment> _attachments;
    std::vector<BloaterAttachment> _eyeballAttachments;
    std::vector<Engine::Handle<BloaterEyeball>> _eyeballs;
    std::optional<SpriteMesh> _attachmentMesh;
    State _state = State::Small;

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _retractedTime, _expandedTime, _overlapTime, _eyeCount, _timeOffset)
    BOOST_DESCRIBE_CLASS(BloaterElement, (AbstractPointBasedElement), (), (),
                         (_retractedSize, _curveBlend, _curveBlendOut, _curveScale, _growTime, _collider,
                          _spriteAttachment, _materialAttachment, _themeRenderer, _materials))
};

}
