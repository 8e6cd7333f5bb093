#include "engine/graphics/BatchMerger.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

std::span<const std::uint32_t> IndicesOf(const DrawList& list, const DrawList::Batch& batch) {
    return list.indices().subspan(batch.firstIndex, batch.indexCount);
}

std::optional<Rect> BoundsOf(const DrawList& list, const DrawList::Batch& batch) {
    const Shader* shader = batch.material ? batch.material->shader() : nullptr;
    if (!shader || shader->IsInstanced() || batch.indexCount == 0) return std::nullopt;
    Vec2 low(kMaxFloat);
    Vec2 high(-kMaxFloat);
    for (const std::uint32_t index : IndicesOf(list, batch)) {
        low = glm::min(low, list.vertices()[index].position);
        high = glm::max(high, list.vertices()[index].position);
    }
    return Rect::FromMinMax(low, high);
}

}

void BatchMerger::Merge(const DrawList& list) {
    _parts.clear();
    _batches.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        const std::optional<Rect> bounds = BoundsOf(list, batch);
        std::size_t place = bounds ? EarliestPlace(*bounds) : _batches.size();
        while (place < _batches.size() && !list.ArePaintedAlike(_batches[place], batch)) ++place;
        if (place == _batches.size()) _batches.push_back(batch);
        _parts.push_back({bounds, place});
    }

    _indices.clear();
    for (std::size_t place = 0; place < _batches.size(); ++place) {
        _batches[place].firstIndex = _indices.size();
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            if (_parts[i].merged != place) continue;
            const auto indices = IndicesOf(list, list.batches()[i]);
            _indices.insert(_indices.end(), indices.begin(), indices.end());
        }
        _batches[place].indexCount = _indices.size() - _batches[place].firstIndex;
    }
}

std::size_t BatchMerger::EarliestPlace(const Rect& bounds) const {
    std::size_t earliest = 0;
    for (const Part& part : _parts) {
        if (!part.bounds || part.bounds->Overlaps(bounds)) earliest = std::max(earliest, part.merged);
    }
    return earliest;
}

}
