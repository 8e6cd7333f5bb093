/*
 * Stores the requests of a frame in flat lists that all entries share: one each for matrices,
 * properties and array values. An entry refers to its part by position and count, which stay right
 * when a list grows and moves. `Submit` turns these ranges back into spans for the draw list, so
 * they hold only until the next `Add` or `Clear`.
 */
#include "engine/graphics/MeshQueue.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace Engine {

void MeshQueue::Clear() {
    _entries.clear();
    _matrices.clear();
    _properties.clear();
    _values.clear();
}

void MeshQueue::Add(const Request& request, std::span<const Affine> matrices, const PropertyBlock* properties) {
    const auto toCopy = properties ? properties->properties() : std::span<const PropertyBlock::Property>();
    _entries.push_back({request, {_matrices.size(), matrices.size()}, {_properties.size(), toCopy.size()}});
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
    for (const PropertyBlock::Property& property : toCopy) {
        // An array is stored with one value for each matrix: two floats for three instances become
        // three vectors, the last one zero.
        const Range values{_values.size(), property.IsArray() ? matrices.size() : 0};
        for (std::size_t i = 0; i < values.count; ++i) _values.push_back(property.ValueAt(i));
        _properties.push_back({{property.id, property.value, property.texture}, values});
    }
}

bool MeshQueue::IsSeen(std::size_t index, const Camera& camera, const Rect& view) const {
    const auto& [request, matrices, properties] = _entries[index];
    if (!request.mesh || !request.material || !camera.Sees(request.layer)) return false;
    if (request.camera && request.camera != &camera) return false;
    // Only a single mesh is tested against the view; several instances always count as seen.
    return matrices.count > 1 || _matrices[matrices.first].Bounds(request.mesh->bounds()).Overlaps(view);
}

void MeshQueue::Submit(std::size_t index, DrawList& list) {
    const Entry& entry = _entries[index];
    _block.Clear();
    for (const auto& [property, values] : entry.properties.Of(_properties)) {
        _block.Set({property.id, property.value, property.texture, {}, values.Of(_values)});
    }
    list.AddInstances({entry.request.material, nullptr, &_block}, *entry.request.mesh, entry.matrices.Of(_matrices));
}

}
