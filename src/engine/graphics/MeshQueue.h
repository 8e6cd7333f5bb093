#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace Engine {

class Camera;

/// The meshes asked for in this frame, each with a copy of its matrices and properties. Its memory is kept from frame
/// to frame.
class MeshQueue {
public:
    struct Request {
        Handle<const Mesh> mesh;
        Handle<const Material> material;
        float depth = 0.0f;
        int layer = 0;
        const Camera* camera = nullptr;  ///< Only compared, never followed. Null for all.
    };

    void Clear();
    void Add(const Request& request, std::span<const Affine> matrices, const PropertyBlock* properties);

    std::size_t size() const { return _entries.size(); }
    bool IsSeen(std::size_t index, const Camera& camera, const Rect& view) const;
    float DepthOf(std::size_t index) const { return _entries[index].request.depth; }
    void Submit(std::size_t index, DrawList& list);

private:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;

        template <class T>
        std::span<const T> Of(const std::vector<T>& all) const {
            return std::span(all).subspan(first, count);
        }
    };

    struct Entry {
        Request request;
        Range matrices;
        Range properties;
    };

    struct CopiedProperty {
        PropertyBlock::Property property;
        Range values;  ///< Of an array.
    };

    std::vector<Entry> _entries;
    std::vector<Affine> _matrices;
    std::vector<CopiedProperty> _properties;
    std::vector<Vec4> _values;
    PropertyBlock _block;
};

}
