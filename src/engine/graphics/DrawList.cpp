/*
 * Turns sprites, meshes and loose triangles into shared arrays of vertices and indices, cut into
 * batches that are painted alike. Each shape goes through Open, which starts a batch or continues
 * the last one, then appends its geometry, then calls Close to set the batch's length. Ordinary
 * shapes are transformed here; for instanced shaders the mesh is stored once and the matrices go
 * into the instance data. Begin must come before the draws of a new picture, as it empties all of
 * this.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

namespace {

using Property = PropertyBlock::Property;

constexpr std::size_t kQuadCorners = 4;

// A property in the block overrides the material's own.
const Property* FindProperty(PropertyId id, const PropertyBlock* block, const Material& material) {
    const Property* own = block ? block->Find(id) : nullptr;
    return own ? own : material.Find(id);
}

/// Whether the engine carries it in the vertices or the batch, so that it needs no binding.
bool IsBuiltIn(PropertyId id) {
    return id == kPropertyColor || id == kPropertyColorRow || id == kPropertyMainTexture;
}

}

View View::OfPixels(Vec2 size) {
    // On a target 800 wide, x = 0 maps to -1, 400 to 0 and 800 to 1. The lower limit of one avoids
    // dividing by zero.
    return From(Affine::From(Vec2(-1.0f), 0.0f, 2.0f / glm::max(size, 1.0f)), size);
}

View View::From(const Affine& viewProjection, Vec2 targetSize) {
    const Affine toWorld = viewProjection.Inverse();
    // The target spans two units of clip space, hence the factor: when one unit is 10 in the world
    // and the target is 800 wide, a pixel is 20 / 800 = 0.025. The width alone decides it.
    return {viewProjection, toWorld.Bounds(Rect::FromMinMax(Vec2(-1.0f), Vec2(1.0f))),
            2.0f * glm::length(toWorld.xAxis) / std::max(targetSize.x, 1.0f)};
}

void DrawList::Begin(const View& view) {
    _view = view;
    _clip.reset();
    _vertices.clear();
    _indices.clear();
    _instanceData.clear();
    _bindings.clear();
    _batches.clear();
    _pieceStarts.clear();
    // A mesh remembered from the last picture would make the first instanced draw look for a batch
    // before it, where there is none.
    _instancedMesh = {};
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    // Checked before Open, so a throw leaves the list as it was.
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, exists)) {
        throw Error("each triangle needs three indices of vertices that exist");
    }
    const std::optional<Ink> ink = Open(paint);
    if (!ink) return;
    // Indices go in before the vertices, while NextVertex() still names the first of them: with 10
    // vertices in the list, index 2 becomes 12.
    for (const int index : indices) _indices.push_back(NextVertex() + static_cast<std::uint32_t>(index));
    for (const Vertex& vertex : vertices) Append(*ink, vertex.position, vertex.uv, vertex.color);
    Close();
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> vertices) {
    const std::optional<Ink> ink = Open(paint);
    if (!ink) return;
    // Corners left over after the last full four are not drawn.
    for (; vertices.size() >= kQuadCorners; vertices = vertices.subspan(kQuadCorners)) {
        const std::uint32_t first = NextVertex();
        AppendQuadIndices(first, first + 1, first + 2, first + 3);
        for (const Vertex& vertex : vertices.first<kQuadCorners>())
            Append(*ink, vertex.position, vertex.uv, vertex.color);
    }
    Close();
}

void DrawList::AddSprite(const Paint& paint, const Sprite& sprite, const Affine& matrix, const Color& color) {
    Texture* texture = sprite.texture();
    // The sprite's texture replaces the paint's, and a sprite without one is not drawn.
    const std::optional<Ink> ink = texture ? Open({paint.material, texture, paint.properties}) : std::nullopt;
    if (!ink) return;
    for (const int index : sprite.triangles()) _indices.push_back(NextVertex() + static_cast<std::uint32_t>(index));
    const std::span<const Vec2> outline = sprite.vertices();
    // Needs a uv for each vertex of the outline.
    for (std::size_t i = 0; i < outline.size(); ++i) Append(*ink, matrix.Point(outline[i]), sprite.uv()[i], color);
    Close();
}

void DrawList::AddMesh(const Paint& paint, const Mesh& mesh, const Affine& matrix) {
    AddInstances(paint, mesh, {&matrix, 1});
}

void DrawList::AddInstances(const Paint& paint, const Mesh& mesh, std::span<const Affine> matrices) {
    if (matrices.empty() || !mesh.IsValid()) return;
    std::optional<Ink> ink = Open(paint);
    if (!ink) return;

    if (ink->material->shader()->IsInstanced()) {
        const std::uint32_t firstVertex = NextVertex();
        // The mesh is stored untransformed, once for all its instances; their matrices follow as
        // instance data.
        AppendMesh(*ink, mesh, {});
        AppendInstanceData(matrices, paint.properties);
        Close();
        // The tint and the row are in the mesh's vertices, which the joined instances share.
        const InstancedMesh drawn{&mesh, ink->tint, ink->row};
        // Comes after Close, since joining removes the batch just closed and keeps only its
        // instances.
        if (drawn == _instancedMesh) JoinInstances(firstVertex);
        _instancedMesh = drawn;
        return;
    } else {
        const Property* rows = FindProperty(kPropertyColorRow, paint.properties, *ink->material);
        const Property* tints = FindProperty(kPropertyColor, paint.properties, *ink->material);
        for (std::size_t i = 0; i < matrices.size(); ++i) {
            // Open took the first value of each property; here each copy takes its own, so
            // differently tinted copies still share one batch.
            if (rows) ink->row = rows->ValueAt(i).x;
            if (tints) ink->tint = tints->ValueAt(i);
            const std::uint32_t first = NextVertex();
            AppendMesh(*ink, mesh, matrices[i]);
            if (ink->material->smoothEdges()) AppendRim(mesh, first);
        }
    }
    Close();
}

std::optional<DrawList::Ink> DrawList::Open(const Paint& paint) {
    // Looked up on first need, and again on later calls as long as it is not found.
    if (!paint.material && !_defaultMaterial) _defaultMaterial = Assets::Find<Material>("Sprite");
    const Material* material = paint.material ? paint.material : _defaultMaterial.get();
    if (!material || !material->shader()) return std::nullopt;
    // One piece for each call, whether or not it gets a batch of its own, so BatchMerger can tell
    // apart things that share a batch. All instances of one AddInstances call are one piece.
    _pieceStarts.push_back(_indices.size());

    Batch batch{.material = material, .texture = paint.texture, .clip = _clip};
    batch.firstBinding = _bindings.size();
    batch.firstIndex = _indices.size();
    if (!paint.texture) {
        const Property* texture = FindProperty(kPropertyMainTexture, paint.properties, *material);
        if (texture) batch.texture = texture->texture;
    }
    if (paint.properties) {
        for (const Property& property : paint.properties->properties()) {
            // Arrays are left to AppendInstanceData, which gives them one value per instance.
            if (IsBuiltIn(property.id) || property.IsArray()) continue;
            _bindings.push_back({property.id, property.value, property.texture});
            ++batch.bindingCount;
        }
    }
    // Instanced draws get a new batch here, because their instance data has to be laid out first;
    // JoinInstances may merge them afterwards. When the last batch is continued, its equal
    // bindings serve and the new ones are dropped.
    if (!material->shader()->IsInstanced() && !_batches.empty() && ArePaintedAlike(_batches.back(), batch)) {
        _bindings.erase(_bindings.end() - static_cast<std::ptrdiff_t>(batch.bindingCount), _bindings.end());
    } else {
        _batches.push_back(std::move(batch));
    }

    Ink ink{material};
    if (const Property* tint = FindProperty(kPropertyColor, paint.properties, *material)) ink.tint = tint->ValueAt(0);
    if (const Property* row = FindProperty(kPropertyColorRow, paint.properties, *material)) ink.row = row->ValueAt(0).x;
    return ink;
}

// Bindings must match in order as well as in value. Columns are not compared, since they depend on
// where a batch's instance data lies.
bool DrawList::ArePaintedAlike(const Batch& first, const Batch& second) const {
    const auto same = [](const Binding& a, const Binding& b) {
        return a.id == b.id && a.value == b.value && a.texture == b.texture;
    };
    return first.material == second.material && first.texture == second.texture && first.clip == second.clip &&
           std::ranges::equal(bindings().subspan(first.firstBinding, first.bindingCount),
                              bindings().subspan(second.firstBinding, second.bindingCount), same);
}

void DrawList::Close() {
    // Counts from the batch's start, so it holds for a continued batch too: one that starts at 12
    // has 12 indices once the list has 24, whether one shape or two added them.
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

void DrawList::Append(const Ink& ink, Vec2 position, Vec2 uv, const Color& color) {
    // Where the colour stands for the row, a byte of it would be too coarse to tell the rows apart.
    const Color tinted = color * ink.tint;
    // Reds of 0.501 and 0.502 both round to the byte 128, while the float keeps them apart.
    _vertices.push_back({position, uv, Pixel::From(tinted), ink.row.value_or(tinted.r)});
}

void DrawList::AppendMesh(const Ink& ink, const Mesh& mesh, const Affine& matrix) {
    const Vec2 uvScale = ink.material->mainTextureScale();
    const Vec2 uvOffset = ink.material->mainTextureOffset();
    for (const int index : mesh.triangles()) _indices.push_back(NextVertex() + static_cast<std::uint32_t>(index));
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        // A mesh may have fewer uvs or colours than vertices: the rest get (0, 0) before scale and
        // offset, and white.
        const Vec2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vec2(0.0f);
        const Color color = i < mesh.colors().size() ? mesh.colors()[i] : Color(1.0f);
        Append(ink, matrix.Point(Vec2(mesh.vertices()[i])), uv * uvScale + uvOffset, color);
    }
}

// Smooths a mesh's outline with a strip one pixel wide along each outer edge, fading to alpha 0.
// It reads back the transformed vertices, so AppendMesh must have run for this copy, with its
// first vertex at `firstVertex`.
void DrawList::AppendRim(const Mesh& mesh, std::uint32_t firstVertex) {
    const Rect visible = _view.bounds.Expanded(_view.pixelSize);
    for (const Mesh::Edge& edge : mesh.OuterEdges()) {
        const std::uint32_t from = firstVertex + static_cast<std::uint32_t>(edge.from);
        const std::uint32_t to = firstVertex + static_cast<std::uint32_t>(edge.to);
        const Vec2 start = _vertices[from].position;
        const Vec2 end = _vertices[to].position;
        // An edge out of view needs no strip; the margin of a pixel keeps those whose strip
        // reaches into it.
        if (!visible.Overlaps(Rect::FromMinMax(glm::min(start, end), glm::max(start, end)))) continue;

        const Vec2 inward = _vertices[firstVertex + static_cast<std::uint32_t>(edge.opposite)].position - start;
        const Vec2 normal = Normalized(Perpendicular(end - start));
        // The triangle's third corner tells which side is inside, so winding does not matter: for
        // an edge from (0, 0) to (1, 0) with that corner at (0, 1), the strip goes towards
        // negative y.
        const Vec2 outward = normal * (-Sign(glm::dot(normal, inward)) * _view.pixelSize);
        // The two faded vertices are about to be added, `from` first, so the quad runs from, to,
        // faded to, faded from.
        AppendQuadIndices(from, to, NextVertex() + 1, NextVertex());
        // Loops over copies, as push_back may move the array that the originals are in.
        for (PackedVertex faded : {_vertices[from], _vertices[to]}) {
            faded.position += outward;
            faded.color.a = 0;
            _vertices.push_back(faded);
        }
    }
}

void DrawList::AppendQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two triangles that share the diagonal from a to c, so the corners must go round the quad.
    _indices.insert(_indices.end(), {a, b, c, a, c, d});
}

void DrawList::AppendInstanceData(std::span<const Affine> matrices, const PropertyBlock* properties) {
    Batch& batch = _batches.back();
    batch.instanceCount = matrices.size();
    batch.firstInstance = _instanceData.size();
    // Data lies in columns, not per instance: all axes, then all origins padded to four values,
    // then one column for each array property. Three instances with one array take 9 entries.
    for (const Affine& matrix : matrices) _instanceData.emplace_back(matrix.xAxis, matrix.yAxis);
    for (const Affine& matrix : matrices) _instanceData.emplace_back(matrix.origin, 0.0f, 0.0f);
    if (!properties) return;

    for (const Property& property : properties->properties()) {
        if (!property.IsArray()) continue;
        _bindings.push_back({.id = property.id, .column = _instanceData.size(), .perInstance = true});
        ++batch.bindingCount;
        for (std::size_t i = 0; i < matrices.size(); ++i) _instanceData.push_back(property.ValueAt(i));
    }
}

void DrawList::JoinInstances(std::uint32_t firstVertex) {
    Batch& joined = _batches[_batches.size() - 2];
    const Batch& last = _batches.back();
    // The batch before may come from an ordinary shape drawn in between; its instance count of
    // zero rules it out.
    if (joined.instanceCount == 0 || !ArePaintedAlike(joined, last)) return;

    // Each block is a column of the first batch's instances after another; its instances now follow each column.
    const std::size_t before = joined.instanceCount;
    const std::size_t added = last.instanceCount;
    const std::size_t columns = (last.firstInstance - joined.firstInstance) / before;
    // Copied aside because the wider columns overwrite the data they are read from.
    _joinedColumns.assign(_instanceData.begin() + static_cast<std::ptrdiff_t>(joined.firstInstance),
                          _instanceData.end());
    auto into = _instanceData.begin() + static_cast<std::ptrdiff_t>(joined.firstInstance);
    for (std::size_t column = 0; column < columns; ++column) {
        // With 3 instances, 2 added and 3 columns, the copy holds 9 old entries and then 6 new
        // ones. Column 1 takes old entries 3 to 5, then new ones from 9 + 2.
        into = std::copy_n(_joinedColumns.begin() + static_cast<std::ptrdiff_t>(column * before), before, into);
        into = std::copy_n(_joinedColumns.begin() + static_cast<std::ptrdiff_t>(columns * before + column * added),
                           added, into);
    }
    joined.instanceCount += added;
    // Columns 0 and 1 hold the matrices, so arrays start at 2, in the order of their bindings.
    // Every column has moved, as each is now longer: with 5 instances in all, the first array
    // starts 10 entries in.
    std::size_t column = 2;
    for (Binding& binding : std::span(_bindings).subspan(joined.firstBinding, joined.bindingCount)) {
        if (binding.perInstance) binding.column = joined.firstInstance + column++ * joined.instanceCount;
    }

    // The bindings, indices and vertices of the last batch repeat those of the joined one. They
    // are cut off before pop_back, because `last` refers into `_batches`.
    _bindings.erase(_bindings.begin() + static_cast<std::ptrdiff_t>(last.firstBinding), _bindings.end());
    _indices.resize(last.firstIndex);
    _vertices.resize(firstVertex);
    _batches.pop_back();
}

}
