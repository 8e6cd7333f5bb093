/*
 * Packs the circles in view into parallel arrays once a frame and draws them as instances of one
 * disc into an off-screen texture. `Init` has to come first, since it makes the texture and the
 * disc. `OnLateUpdate` then runs `StartFrame`, `AddToFrame` for each circle that qualifies, and
 * `EndFrame`, which calls the virtual `Render`. One index means the same circle in all three
 * arrays, so they must be filled and cleared together.
 */
#include "render/metaballs/AbstractMetaballCanvas.h"

#include "engine/graphics/Graphics.h"
#include "render/RenderOrder.h"

namespace Pelmo::Game {

using namespace Engine;

namespace {

constexpr PropertyId kPropertyData("_MetaballData");
constexpr PropertyId kPropertyChannels("_MetaballColor");
constexpr int kDiscSides = 10;

/// One unit across.
void BuildDisc(Mesh& mesh) {
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < kDiscSides; ++i) {
        vertices.push_back(0.5f * Direction(360.0f * static_cast<float>(i) / kDiscSides));
        // Each triangle joins two neighbours on the rim to the centre, which is added last and so
        // has index `kDiscSides`. The remainder closes the fan: side 9 runs from vertex 9 back to
        // 0.
        triangles.insert(triangles.end(), {kDiscSides, i, (i + 1) % kDiscSides});
    }
    vertices.emplace_back(0.0f);
    mesh.setVertices(vertices);
    mesh.setTriangles(triangles);
}

}

int AbstractMetaballCanvas::executionOrder() const {
    return kRenderExecutionOrder;
}

void AbstractMetaballCanvas::Add(IMetaball& metaball) {
    if (Contains(metaball)) return;
    // The handle is empty if the metaball is no engine object, and the canvas could then not
    // notice its end.
    if (!_metaballs.emplace_back(&metaball)) throw Error("A metaball must be a live Engine::Object");
}

void AbstractMetaballCanvas::Remove(const IMetaball& metaball) {
    std::erase_if(_metaballs, [&](const auto& known) { return known.get() == &metaball; });
}

bool AbstractMetaballCanvas::Contains(const IMetaball& metaball) const {
    return std::ranges::any_of(_metaballs, [&](const auto& known) { return known.get() == &metaball; });
}

void AbstractMetaballCanvas::Init() {
    if (!_materialMetaballs) throw Error("{} needs a material for its circles", object().path());
    _renderTexture = std::make_unique<RenderTexture>(1, 1);
    FitTexture();
    Graphics::Globals().SetTexture(PropertyId(_renderTextureName), _renderTexture.get());
    BuildDisc(_circleMesh);

    // A negative size would turn into a huge number in the cast, so it is raised to 0 first.
    const auto room = static_cast<std::size_t>(std::max(_cacheSize, 0));
    _dataMetaball.reserve(room);
    _dataColors.reserve(room);
    _matrices.reserve(room);
}

void AbstractMetaballCanvas::FitTexture() {
    const Vec2 wanted = GetPixelSize() * _screenScale;
    // A picture of 1920 by 1080 at a scale of 0.5 gives 960 by 540. The lower limit of 1 keeps a
    // tiny or minimised view from asking for an empty texture.
    const Int2 size = glm::max(Int2(FloorToInt(wanted.x), FloorToInt(wanted.y)), 1);
    if (size == Int2(_renderTexture->width(), _renderTexture->height())) return;
    _renderTexture->Resize(size.x, size.y);
    // The contents after a resize are not known to be empty, so the next `Render` must clear even
    // without circles.
    _cleared = false;
}

void AbstractMetaballCanvas::SetMatrices(const Affine& worldToCamera, const Affine& projection) {
    _worldToCameraMatrix = worldToCamera;
    _projectionMatrix = projection;
}

void AbstractMetaballCanvas::StartFrame() {
    // Handles of destroyed circles go first, because the loop over the circles uses them without a
    // check.
    std::erase_if(_metaballs, [](const auto& metaball) { return !metaball; });
    _cameraBounds = GetRenderBounds();
    _dataMetaball.clear();
    _dataColors.clear();
    _matrices.clear();
}

void AbstractMetaballCanvas::AddToFrame(const IMetaball& metaball, const Rect& bounds, float radius) {
    if (IsFull()) return;
    // The first circle of a frame replaces the old bounds instead of widening them.
    _fullBounds = _matrices.empty() ? bounds : _fullBounds.Including(bounds);
    // With a radius of 0.5 and bounds 4 wide, the field goes 1.5 beyond the edge, so the shader
    // gets 2.25 and 0.25, both squared.
    const float reach = bounds.width * 0.5f - radius;
    _dataMetaball.emplace_back(bounds.center(), reach * reach, radius * radius);
    _dataColors.push_back(metaball.color());
    _matrices.push_back(Affine::From(bounds.center(), 0.0f, bounds.size()));
}

void AbstractMetaballCanvas::OnLateUpdate() {
    StartFrame();
    for (const IMetaball* metaball : _metaballs) {
        if (!metaball->active()) continue;
        const float radius = metaball->radius();
        const Rect bounds = metaball->bounds();
        if (radius > 0.0f && bounds.Overlaps(_cameraBounds)) AddToFrame(*metaball, bounds, radius);
    }
    EndFrame();
}

void AbstractMetaballCanvas::Render() {
    if (!_renderTexture) return;
    FitTexture();
    // After the last circle leaves, one more pass wipes the texture; further empty frames are
    // skipped until a circle returns or the size changes.
    if (!Graphics::IsDrawing() || (_matrices.empty() && _cleared)) return;
    _cleared = _matrices.empty();

    _buffer.Clear();
    _buffer.SetRenderTarget(*_renderTexture);
    _buffer.ClearRenderTarget(_clearColor);
    _buffer.SetViewProjectionMatrices(_worldToCameraMatrix, _projectionMatrix);
    _properties.SetVectorArray(kPropertyData, _dataMetaball);
    _properties.SetVectorArray(kPropertyChannels, _dataColors);
    _buffer.DrawMeshInstanced(_circleMesh, _matrices, *_materialMetaballs, &_properties);
    _buffer.Execute();
}

}
