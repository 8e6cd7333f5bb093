#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PropertyBlock.h"

namespace Engine {

class Material;
class Mesh;
class Sprite;

/// A corner of a triangle, in the space of the view: world units, or pixels for an overlay.
struct Vertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

/// What triangles are drawn with.
struct Paint {
    const Material* material = nullptr;         ///< Null for "Sprite": the texture times the vertex colour.
    Texture* texture = nullptr;                 ///< Null for "_MainTex" of the block or the material, else white.
    const PropertyBlock* properties = nullptr;  ///< Copied at the call.
};

/// What a pass looks at.
struct View {
    /// One unit a pixel, with the origin at the lower left.
    static View OfPixels(Vec2 size);
    static View From(const Affine& viewProjection, Vec2 targetSize);

    Affine viewProjection;   ///< To the square from (-1, -1) to (1, 1), which fills the target.
    Rect bounds;             ///< Holds all that can be seen.
    float pixelSize = 1.0f;  ///< The width of a pixel in the view's units.
};

/// The triangles of one pass, in the order in which they are painted. Neighbours that differ only in colour and
/// palette row become one draw call, and so do neighbouring instances of one mesh. Its memory is kept from pass to
/// pass.
class DrawList {
public:
    /// A vertex as the device takes it.
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
        float row;
    };

    /// A property of one batch: a value, a texture, or a column of `instanceData`.
    struct Binding {
        PropertyId id;
        Vec4 value{0.0f};
        Handle<Texture> texture;
        std::size_t column = 0;
        bool perInstance = false;
    };

    /// One draw call.
    struct Batch {
        Handle<const Material> material;
        Handle<Texture> texture;
        std::optional<Rect> clip;
        std::size_t firstBinding = 0;
        std::size_t bindingCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::size_t instanceCount = 0;  ///< 0 unless the shader is instanced.
        std::size_t firstInstance = 0;  ///< Into `instanceData`: all axes, then all origins.
    };

    /// Empties the list.
    void Begin(const View& view);
    const View& view() const { return _view; }

    /// From now on nothing is painted outside this rectangle of the view; none for no limit.
    void setClip(const std::optional<Rect>& clip) { _clip = clip; }
    const std::optional<Rect>& clip() const { return _clip; }

    /// Three indices a triangle. Throws for an index with no vertex.
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Four vertices a quad, in order round it.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices);
    /// With the sprite's texture in place of the paint's; nothing while its atlas is missing.
    void AddSprite(const Paint& paint, const Sprite& sprite, const Affine& matrix, const Color& color);
    void AddMesh(const Paint& paint, const Mesh& mesh, const Affine& matrix);
    /// One copy for each matrix, with the arrays of the paint's block read in step.
    void AddInstances(const Paint& paint, const Mesh& mesh, std::span<const Affine> matrices);

    std::span<const PackedVertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }
    std::span<const Vec4> instanceData() const { return _instanceData; }
    std::span<const Binding> bindings() const { return _bindings; }
    std::span<const Batch> batches() const { return _batches; }
    /// Where in `indices` each thing added begins, in order; a batch may hold many.
    std::span<const std::size_t> pieceStarts() const { return _pieceStarts; }
    /// Whether the two could be one draw call.
    bool ArePaintedAlike(const Batch& first, const Batch& second) const;

private:
    /// The part of a paint that goes into the vertices.
    struct Ink {
        const Material* material = nullptr;
        Color tint{1.0f};
        std::optional<float> row;
    };

    std::optional<Ink> Open(const Paint& paint);
    void Append(const Ink& ink, Vec2 position, Vec2 uv, const Color& color);
    void AppendMesh(const Ink& ink, const Mesh& mesh, const Affine& matrix);
    void AppendRim(const Mesh& mesh, std::uint32_t firstVertex);
    void AppendQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void AppendInstanceData(std::span<const Affine> matrices, const PropertyBlock* properties);
    /// Makes the last batch, of the same mesh as the one before it, part of that one when they are painted alike.
    void JoinInstances(std::uint32_t firstVertex);
    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(_vertices.size()); }
    void Close();

    View _view;
    std::optional<Rect> _clip;
    std::vector<PackedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Vec4> _instanceData;
    std::vector<Binding> _bindings;
    std::vector<Batch> _batches;
    std::vector<std::size_t> _pieceStarts;
    Handle<Material> _defaultMaterial;
    /// What the last batch, when instanced, has in its vertices.
    struct InstancedMesh {
        const Mesh* mesh = nullptr;
        Color tint{1.0f};
        std::optional<float> row;
        bool operator==(const InstancedMesh&) const = default;
    };
    InstancedMesh _instancedMesh;
    std::vector<Vec4> _joinedColumns;
};

}
