/*
 * Turns the wall sections around the camera's view into meshes and edge colliders. In a render
 * pass the registered elements name their sections in range, each section finds or claims a strip,
 * and strips that nobody asked for give back their colliders and become free. A strip is filled
 * when it is claimed, not in later frames, so it keeps the matrix, depth and shape of that moment
 * until it is released. Strips point into the list of paints, which therefore may not be cleared
 * without giving the strips in use new ones.
 */
#include "render/walls/SideWallRenderer.h"

#include "elements/walls/SideWallElement.h"
#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsAssets.h"
#include "framework/utils/UtilsMath.h"
#include "game/level/IThemeProvider.h"
#include "game/level/LevelTheme.h"
#include "render/RenderOrder.h"

namespace Pelmo::Game {

using namespace Engine;
using Elements::SideWallElement;

ENGINE_REGISTER(SideWallRenderer, "SideWallRenderer");

namespace {

/// A strip starts this far inside the one below, so that no crack opens between them.
constexpr float kSeamOverlap = 0.001f;

}

int SideWallRenderer::executionOrder() const {
    return kRenderExecutionOrder;
}

void SideWallRenderer::OnWake() {
    _instance = this;
    // Row r owns vertices 2r (left) and 2r + 1 (right). Row 1 is joined to row 0 by the triangles
    // (2, 0, 3) and (1, 3, 0); ten rows give 54 indices. The list must be complete before the
    // first `CreateStrip`, which hands it to the mesh.
    for (int row = 1; row < _curveSteps; ++row) {
        const int left = 2 * row;
        _triangles.insert(_triangles.end(), {left, left - 2, left + 1, left - 1, left + 1, left - 2});
    }
    for (int i = 0; i < _prewarmCount; ++i) {
        CreateStrip();
        if (_generateColliders) CreateCollider();
    }
}

void SideWallRenderer::OnEnable() {
    // Waking takes over the instance in any case; enabling fills it only when it is empty.
    if (!_instance) _instance = this;
}

void SideWallRenderer::OnLateUpdate() {
    if (_camera) Render(*_camera);
}

void SideWallRenderer::Add(SideWallElement& element) {
    if (std::ranges::none_of(_elements, [&](const auto& known) { return known == &element; }))
        _elements.emplace_back(&element);
}

void SideWallRenderer::Remove(const SideWallElement& element) {
    std::erase_if(_elements, [&](const auto& known) { return known == &element; });
}

void SideWallRenderer::SetTheme(const Level::LevelTheme& theme, const Level::IThemeProvider* bands) {
    // This destroys the property blocks that strips point to. The new theme is painted first, so
    // that it lands at the front, where `PaintAt` looks for its fallback; then the strips in use
    // get fresh pointers. Free strips get theirs in `Fill`.
    _paints.clear();
    _bands = bands;
    PaintOf(theme);
    for (const auto& strip : _strips) {
        if (strip->section) strip->paint = PaintAt(*strip);
    }
}

const PropertyBlock& SideWallRenderer::PaintOf(const Level::LevelTheme& theme) {
    for (const auto& paint : _paints) {
        if (paint->theme == &theme) return paint->properties;
    }
    // Each paint has its own allocation, so references handed out earlier stay valid when the list
    // grows.
    Paint& paint = *_paints.emplace_back(std::make_unique<Paint>());
    paint.theme = &theme;
    paint.properties.SetColor(kPropertyColor, theme.SampleThemeColor(Level::ThemeGroup::Walls, 0.5f));
    return paint.properties;
}

const PropertyBlock* SideWallRenderer::PaintAt(const Strip& strip) {
    // Needs the strip's section and matrix to be set already, as the bands are looked up by world
    // height.
    const Vec2 start = strip.matrix.Point(Vec2(strip.section->point0.x, strip.section->point0.y));
    const Level::LevelTheme* band = _bands ? _bands->GetThemeAtY(start.y) : nullptr;
    if (band) return &PaintOf(*band);
    return _paints.empty() ? nullptr : &_paints.front()->properties;
}

void SideWallRenderer::Render(const Camera& camera) {
    // Leaving here keeps the strips and their active colliders as they were.
    if (!camera.Sees(object().layer())) return;
    Rect search = camera.view().bounds;
    // Only the vertical range of the local box is passed on, so the extra width matters just for
    // walls that are turned against the view.
    search.width *= 2.0f;

    for (const SideWallElement* element : _elements) {
        if (!element) continue;
        const Rect local = element->transform().matrix().Inverse().Bounds(search);
        _searchList.clear();
        element->GetSections(local.yMin(), local.yMax(), _searchList);
        for (const Section* section : _searchList) GetStrip(*section, *element).render = true;
    }

    for (const auto& strip : _strips) {
        // Reads and resets the request in one step, so a strip has to be asked for again in the
        // next pass to survive it.
        if (!std::exchange(strip->render, false)) {
            Release(*strip);
        } else if (_material) {
            Graphics::DrawMesh(strip->mesh, strip->matrix, strip->depth, *_material, object().layer(), strip->paint,
                               &camera);
        }
    }
}

SideWallRenderer::Strip& SideWallRenderer::CreateStrip() {
    Strip& strip = *_strips.emplace_back(std::make_unique<Strip>());
    strip.mesh.setTriangles(_triangles);
    return strip;
}

SideWallRenderer::Strip& SideWallRenderer::GetStrip(const Section& section, const SideWallElement& element) {
    // The first free strip is remembered rather than taken at once, because a later one may
    // already hold this section.
    Strip* free = nullptr;
    for (const auto& strip : _strips) {
        if (strip->section == &section) return *strip;
        if (!strip->section && !free) free = strip.get();
    }
    Strip& strip = free ? *free : CreateStrip();
    Fill(strip, section, element);
    return strip;
}

// The order matters: `PaintAt` reads the section and matrix, and `AllocateCollider` reads the
// finished vertices. The latter also overwrites `_points`, which is done with by then.
void SideWallRenderer::Fill(Strip& strip, const Section& section, const SideWallElement& element) {
    strip.section = &section;
    strip.matrix = element.transform().matrix();
    strip.depth = element.transform().position().z;
    strip.paint = PaintAt(strip);

    _points.clear();
    for (int row = 0; row < _curveSteps; ++row) {
        // Runs from 0 to 1 inclusive; with ten rows, row 3 gets 3/9. The lower bound of 1 avoids
        // dividing by zero for a single row.
        const float t = static_cast<float>(row) / static_cast<float>(std::max(_curveSteps - 1, 1));
        const Vec3 point = Utils::UtilsMath::CatmullRomSpline3D(section.controlPoint0, section.point0, section.point1,
                                                                section.controlPoint1, t);
        const float y = row == 0 ? point.y - kSeamOverlap : point.y;
        // The spline carries both edges at once: x is the left edge, z the right edge, and y the
        // height they share.
        _points.insert(_points.end(), {{point.x, y}, {point.z, y}});
    }
    strip.mesh.setVertices(_points);

    if (_generateColliders && element.HasLeftEdge()) strip.colliderLeft = AllocateCollider(strip, 0);
    if (_generateColliders && element.HasRightEdge()) strip.colliderRight = AllocateCollider(strip, 1);
}

// Also runs on strips that are already free, and then changes nothing: the handles were nulled
// when their colliders went back to the pool.
void SideWallRenderer::Release(Strip& strip) {
    strip.section = nullptr;
    for (Handle<EdgeCollider>* collider : {&strip.colliderLeft, &strip.colliderRight}) {
        if (!*collider) continue;
        (*collider)->object().SetActive(false);
        _colliderPool.push_back(std::exchange(*collider, nullptr));
    }
}

void SideWallRenderer::CreateCollider() {
    SceneObject& holder = SceneObject::Create("EdgeCollider", &transform());
    holder.SetActive(false);
    holder.setLayer(object().layer());
    auto& collider = holder.AddComponent<EdgeCollider>();
    collider.setMaterial(_physics);
    _colliderPool.emplace_back(&collider);
}

EdgeCollider* SideWallRenderer::AllocateCollider(const Strip& strip, std::size_t edge) {
    if (_colliderPool.empty()) CreateCollider();
    const Handle<EdgeCollider> collider = _colliderPool.back();
    _colliderPool.pop_back();

    // Takes points from the wall's space to the world and on into the collider's own space.
    const Affine toCollider = collider->transform().matrix().Inverse() * strip.matrix;
    const std::vector<Vec3>& vertices = strip.mesh.vertices();
    _points.clear();
    // Edge 0 picks vertices 0, 2, 4 and so on; edge 1 picks 1, 3, 5.
    for (std::size_t i = edge; i < vertices.size(); i += 2) _points.push_back(toCollider.Point(Vec2(vertices[i])));
    collider->setPoints(_points);
    collider->object().SetActive(true);
    return collider;
}

}
