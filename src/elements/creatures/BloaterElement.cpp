/*
 * Swells and shrinks a body on a repeating cycle that is worked out afresh from the world clock,
 * so a step carries over no progress, only the last state. `SetTheme` prepares it: it takes eyes
 * from the projectile controller, turns the outline into rays and hangs thorns and eyes on them.
 * After that each `Step` gets a state and a blend from `CurrentPhase`, reacts to a change of
 * state, reshapes the rays and then places what rides on them. The reshaping must come first,
 * since thorns and eyes are placed from the lengths it computes. The eyes are on loan, and go back
 * on disabling or before new ones are taken.
 */
#include "elements/creatures/BloaterElement.h"

#include "audio/GameAudioController.h"
#include "elements/hazards/ProjectileController.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"
#include "render/eyes/BloaterEyeball.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(BloaterElement, "BloaterElement");

using Engine::Lerp;
using Engine::Vec2;
using Level::ThemeGroup;
namespace Random = Engine::Random;

namespace {

constexpr int kMostEyes = 16;
constexpr float kShortRayLead = 0.35f;  ///< The shortest ray is fully out this much of the blend early.
constexpr float kSoundRange = 3.5f;

constexpr Engine::Int2 kThornCount{3, 6};
constexpr Engine::Int2 kThornSpacing{12, 50};  ///< In rays.
constexpr int kCrowdedSpacing = 7;
constexpr float kThornOffset = 0.07f;
constexpr float kCrowdedRetractOffset = -0.15f;
constexpr float kThornDepth = 0.1f;

constexpr Vec2 kEyeOffset{-0.8f, -0.4f};
constexpr int kEyeJitter = 3;  ///< In rays.
constexpr float kEyeDepth = -0.03f;
constexpr float kFirstEyeScale = 0.17f;
constexpr float kEyeScale = 0.25f;

float Smooth(float t) {
    return glm::smoothstep(0.0f, 1.0f, t);
}

/// A phase of no length is over as soon as it starts.
float Progress(float elapsed, float duration) {
    return duration > 0.0f ? Engine::Clamp01(elapsed / duration) : 1.0f;
}

// Growing and grown count alike, so `Enter` still notices the passage from in to out when a long
// step jumps over `Expanding`.
bool IsOut(BloaterElement::State state) {
    return state == BloaterElement::State::Expanding || state == BloaterElement::State::Expanded;
}

}

void BloaterElement::OnSpawn() {
    _meshRenderer = &RequireComponent<Engine::MeshRenderer>();
    // Set once, while still empty; `BuildBody` and `ShapeBody` refill this same mesh later.
    _meshRenderer->setMesh(&_mesh);
}

// The eyes come first because `PlaceAttachments` makes one entry for each, and the body comes
// before the attachments because they are spread over its rays.
void BloaterElement::SetTheme(const Level::LevelTheme& theme) {
    TakeEyes(theme);
    if (!_attachmentMesh || !_attachmentMesh->mesh) _attachmentMesh.emplace(*_spriteAttachment);

    // Material, texture turn, thorns and eye places are drawn after this seeding, in this order,
    // so an extra draw would shift those behind it.
    SeedRandom();
    const auto material = static_cast<std::size_t>(Random::Range(0, static_cast<int>(_materials.size())));
    _meshRenderer->setMaterial(_materials.at(material));
    BuildBody();
    PlaceAttachments();
    // The first `Step` compares with this. If the cycle is already further on by then, `Enter`
    // runs and opens the remaining eyes.
    _state = State::Small;

    // A physics step may come before the first `Step`, and must not meet the full outline of a bloater that is small.
    const float blend = CurrentPhase().blend;
    ShapeBody(blend);
    MoveEyes(blend);

    _themeRenderer->SetTheme(theme, ThemeGroup::Bloater);
    _attachmentMesh->properties.SetFloat(Engine::kPropertyColorRow, theme.GetTextureV(ThemeGroup::Bloater));
}

void BloaterElement::TakeEyes(const Level::LevelTheme& theme) {
    ReleaseEyes();
    // Without points there are no rays for an eye to ride on, so none is taken. This keeps
    // `_eyeballs` and `_eyeballAttachments` the same length, which `MoveEyes` relies on.
    const int count = points().empty() ? 0 : std::min(_eyeCount, kMostEyes);
    for (int i = 0; i < count; ++i) {
        BloaterEyeball& eye = ProjectileController::instance()->SpawnBloaterEye(nullptr, transform().position(), 0.0f);
        eye.SetTheme(theme, ThemeGroup::BloaterEye);
        _eyeballs.emplace_back(&eye);
    }
    if (!_eyeballs.empty()) _eyeballs[0]->Show();
}

// Clears the list even if there is no controller to give the eyes back to, so a second call finds
// nothing to release.
void BloaterElement::ReleaseEyes() {
    const auto controller = ProjectileController::existing();
    for (BloaterEyeball* eye : _eyeballs) {
        if (controller && eye) controller->Release(*eye);
    }
    _eyeballs.clear();
}

void BloaterElement::BuildBody() {
    const auto textureRotation = static_cast<float>(Random::Range(-180, 180));
    const auto count = static_cast<int>(points().size());
    float shortest = Engine::kMaxFloat;
    float longest = 0.0f;
    std::vector<Vec2> uv;
    std::vector<int> triangles;

    _rays.clear();
    for (int i = 0; const Vec2& point : points()) {
        const Ray& ray = _rays.emplace_back(Ray{Engine::Normalized(point), glm::length(point)});
        shortest = std::min(shortest, ray.edge);
        longest = std::max(longest, ray.edge);
        // Uses the direction alone, so every outline point lies on the texture's inscribed circle
        // and the picture stretches with the ray.
        uv.push_back(0.5f * (Engine::Rotated(ray.normal, textureRotation) + 1.0f));
        // A fan around the centre vertex, which has index `count`. With 5 points, the first
        // triangle is 5, 4, 0 and closes the ring.
        triangles.insert(triangles.end(), {count, (i + count - 1) % count, i});
        ++i;
    }
    // The longest ray gets 1 and the shortest 0.65, with the others in between.
    for (Ray& ray : _rays) ray.speed = 1.0f - kShortRayLead * Engine::InverseLerp(longest, shortest, ray.edge);

    // The centre comes last, so that outline vertices and rays share their indices. `ShapeBody`
    // never writes it, and it stays at the origin.
    uv.emplace_back(0.5f);
    _vertices.assign(uv.size(), Vec2(0.0f));
    _mesh.Clear();
    _mesh.setVertices(_vertices);
    _mesh.setUv(uv);
    _mesh.setTriangles(triangles);
}

void BloaterElement::PlaceAttachments() {
    _attachments.clear();
    _eyeballAttachments.clear();
    const auto rayCount = static_cast<int>(_rays.size());
    if (rayCount == 0) return;

    const int thornCount = Random::Range(kThornCount.x, kThornCount.y);
    int cursor = Random::Range(0, rayCount);
    // The second remainder keeps the index in range even if jitter takes the cursor below zero:
    // with 40 rays, -2 becomes 38.
    const auto rayAtCursor = [&] { return static_cast<std::size_t>((cursor % rayCount + rayCount) % rayCount); };

    for (int i = 0; i < thornCount; ++i) {
        // Asked before the thorn is added, or it would find itself. Thorns are at least 12 rays
        // apart along the walk, so crowding arises only once the cursor has wrapped round the
        // outline. A crowded thorn sinks into the body when retracted.
        const float retractOffset = NearbyAttachment(rayAtCursor()) ? kCrowdedRetractOffset : 0.0f;
        _attachments.push_back({rayAtCursor(), Random::Range(0.0f, kThornOffset), retractOffset});
        cursor += Random::Range(kThornSpacing.x, kThornSpacing.y);
    }
    for (std::size_t i = 0; i < _eyeballs.size(); ++i) {
        _eyeballAttachments.push_back({rayAtCursor(), Random::Range(kEyeOffset.x, kEyeOffset.y)});
        // Spreads the eyes evenly but for the jitter: 60 rays and 3 eyes give steps of about 20.
        cursor += rayCount / static_cast<int>(_eyeballs.size()) + Random::Range(-kEyeJitter, kEyeJitter);
    }
}

bool BloaterElement::NearbyAttachment(std::size_t index) const {
    return std::ranges::any_of(_attachments, [index](const BloaterAttachment& other) {
        return std::abs(static_cast<int>(index) - static_cast<int>(other.index)) < kCrowdedSpacing;
    });
}

BloaterElement::Phase BloaterElement::CurrentPhase() const {
    const float changeTime = _growTime + _overlapTime;
    const float shrinkStart = _retractedTime + changeTime + _expandedTime;
    const float period = shrinkStart + changeTime;
    // A cycle of no length would leave nothing to repeat over, so the bloater stays small.
    if (period <= 0.0f || !environment()) return {};

    const float time = Engine::Repeat(_timeOffset * period + environment()->worldTimeScaled(), period);
    if (time >= shrinkStart) {
        // The curve is read backwards, from 1 down to 0, so it is drawn like a growing curve.
        return {State::Shrinking, _curveBlendOut.Evaluate(1.0f - Progress(time - shrinkStart, _growTime))};
    }
    if (time < _retractedTime) return {};
    if (time > _retractedTime + changeTime) return {State::Expanded, 1.0f};
    return {State::Expanding, _curveBlend.Evaluate(Progress(time - _overlapTime - _retractedTime, _growTime))};
}

void BloaterElement::Step(float /*deltaTime*/, float /*maxY*/) {
    if (!environment()) return;
    const auto [state, blend] = CurrentPhase();
    if (state != _state) Enter(state);
    ShapeBody(blend);
    DrawAttachments(blend);
    MoveEyes(blend);
}

void BloaterElement::Enter(State state) {
    if (state == State::Expanding || state == State::Shrinking) {
        Audio::PlaySoundAt(state == State::Expanding ? "BloaterExpand" : "BloaterShrink", transform().position2D(),
                           kSoundRange, kSoundRange, Audio::SoundGroup::PitchShift);
    }
    // The first eye never shuts.
    for (std::size_t i = 1; i < _eyeballs.size(); ++i) {
        if (IsOut(state) && !IsOut(_state)) _eyeballs[i]->Show();
        if (state == State::Shrinking) _eyeballs[i]->Hide();
    }
    _state = state;
}

Vec2 BloaterElement::PointOn(std::size_t index, float offset) const {
    return _rays[index].normal * (_rays[index].computedEdge + offset);
}

void BloaterElement::ShapeBody(float blend) {
    for (std::size_t i = 0; i < _rays.size(); ++i) {
        // The smoothing clamps, so a ray that arrives early waits at full length. At a blend of
        // 0.325 the shortest ray is half out, the longest only about a quarter.
        _rays[i].computedEdge = Lerp(_retractedSize, _rays[i].edge, Smooth(blend / _rays[i].speed));
        _vertices[i] = PointOn(i);
    }
    _mesh.setVertices(_vertices);
    // Leaves out the last vertex, which is the centre of the fan and not part of the outline.
    _collider->setPoints(std::span(_vertices).first(_rays.size()));
}

void BloaterElement::DrawAttachments(float blend) const {
    for (const BloaterAttachment& thorn : _attachments) {
        // Its top points outwards whichever way round the outline runs.
        const Vec2 along = PointOn((thorn.index + 2) % _rays.size()) - PointOn(thorn.index);
        // The chord to the ray two places on stands in for the tangent at the thorn.
        const float angle = Engine::AngleOf(along * Engine::Sign(Engine::Cross(along, _rays[thorn.index].normal)));
        const Vec2 position = PointOn(thorn.index, Lerp(thorn.retractOffset, thorn.offset, blend));
        Engine::Graphics::DrawMesh(*_attachmentMesh->mesh,
                                   transform().matrix() * Engine::Affine::From(position, angle, _attachmentMesh->scale),
                                   transform().position().z + kThornDepth, *_materialAttachment, object().layer(),
                                   &_attachmentMesh->properties);
    }
}

void BloaterElement::MoveEyes(float blend) {
    const float smooth = Smooth(blend);
    for (std::size_t i = 0; i < _eyeballs.size(); ++i) {
        const auto& [index, offset, retractOffset] = _eyeballAttachments[i];
        // The first eye travels from the centre of the body out to its ray; the others stay by the
        // rim and sink inwards from it as the body grows.
        const Vec2 position = i == 0 ? Lerp(Vec2(0.0f), PointOn(index, offset), blend)
                                     : PointOn(index, Lerp(retractOffset, offset, smooth));
        Engine::Transform& eye = _eyeballs[i]->transform();
        // Each eye gets its own depth, 0.03 apart, so overlapping eyes never tie. Thorns are
        // offset to the other side of the body.
        const float depth = transform().position().z + kEyeDepth * static_cast<float>(i + 1);
        eye.setPosition(Engine::Vec3(transform().TransformPoint(position), depth));
        eye.setLocalScale(i == 0 ? kFirstEyeScale : _curveScale.Evaluate(smooth) * kEyeScale);
    }
}

}
