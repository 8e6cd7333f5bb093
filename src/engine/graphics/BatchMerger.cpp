/*
 * Regroups the batches of a list into fewer ones with a new index order, while vertices and
 * bindings stay in the list. Merge first measures each batch and picks its place among those kept
 * so far, then gathers the indices batch by batch. Each placement is tested against the parts and
 * pieces of the batches before it, so the list has to be walked in drawing order.
 */
#include "engine/graphics/BatchMerger.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

std::span<const std::uint32_t> IndicesOf(const DrawList& list, const DrawList::Batch& batch) {
    return list.indices().subspan(batch.firstIndex, batch.indexCount);
}

// Without a shader, or with an instanced one, the listed positions are not taken as the place
// where things land, so no bounds come from them.
bool MovesVertices(const DrawList::Batch& batch) {
    const Shader* shader = batch.material ? batch.material->shader() : nullptr;
    return !shader || shader->IsInstanced();
}

}

void BatchMerger::Merge(const DrawList& list) {
    _parts.clear();
    _pieces.clear();
    _batches.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        Part part = Measure(list, batch);
        // A part without bounds gets a new batch at the end. Any other may even join the batch it
        // touches, since the second pass keeps the list's order within a batch.
        std::size_t place = part.bounds ? EarliestPlace(part) : _batches.size();
        while (place < _batches.size() && !list.ArePaintedAlike(_batches[place], batch)) ++place;
        if (place == _batches.size()) _batches.push_back(batch);
        part.merged = place;
        _parts.push_back(part);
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

BatchMerger::Part BatchMerger::Measure(const DrawList& list, const DrawList::Batch& batch) {
    Part part{.firstPiece = _pieces.size()};
    if (MovesVertices(batch)) return part;
    const std::span<const std::size_t> starts = list.pieceStarts();
    const std::size_t end = batch.firstIndex + batch.indexCount;
    for (std::size_t from = batch.firstIndex; from < end;) {
        // Starts at 0, 6 and 12 cut a batch of indices 0 to 12 into the pieces 0 to 6 and 6 to 12.
        // The first start beyond `from` skips repeated starts, so each round advances.
        const auto next = std::upper_bound(starts.begin(), starts.end(), from);
        const std::size_t to = next == starts.end() ? end : std::min(*next, end);
        Vec2 low(kMaxFloat);
        Vec2 high(-kMaxFloat);
        for (const std::uint32_t index : list.indices().subspan(from, to - from)) {
            low = glm::min(low, list.vertices()[index].position);
            high = glm::max(high, list.vertices()[index].position);
        }
        const Rect piece = Rect::FromMinMax(low, high);
        _pieces.push_back(piece);
        part.bounds = part.bounds ? part.bounds->Including(piece) : piece;
        from = to;
    }
    part.pieceCount = _pieces.size() - part.firstPiece;
    return part;
}

std::size_t BatchMerger::EarliestPlace(const Part& placed) const {
    std::size_t earliest = 0;
    for (const Part& part : _parts) {
        // If the part touches things merged into batches 0 and 2, the answer is 2: any place
        // before that would draw it under something it should cover.
        if (part.merged > earliest && Touch(part, placed)) earliest = part.merged;
    }
    return earliest;
}

bool BatchMerger::Touch(const Part& under, const Part& placed) const {
    // Unknown bounds count as touching, so nothing later moves in front of such a batch. `placed`
    // must have bounds, which Merge checks before it asks.
    if (!under.bounds) return true;
    if (!under.bounds->Overlaps(*placed.bounds)) return false;
    const std::span<const Rect> pieces(_pieces);
    const auto placedPieces = pieces.subspan(placed.firstPiece, placed.pieceCount);
    for (const Rect& piece : pieces.subspan(under.firstPiece, under.pieceCount)) {
        if (!piece.Overlaps(*placed.bounds)) continue;
        if (std::ranges::any_of(placedPieces, [&](const Rect& other) { return piece.Overlaps(other); })) return true;
    }
    return false;
}

}
