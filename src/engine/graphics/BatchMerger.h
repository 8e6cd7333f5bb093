#pragma once

#include "engine/graphics/DrawList.h"

namespace Engine {

/// Makes fewer draw calls of a list without changing its picture: a batch joins an earlier one that is painted alike
/// when nothing in between touches it. So ten creatures of four layers each take four calls, not forty.
class BatchMerger {
public:
    void Merge(const DrawList& list);

    /// In place of the list's own.
    std::span<const DrawList::Batch> batches() const { return _batches; }
    std::span<const std::uint32_t> indices() const { return _indices; }

private:
    /// One batch of the list.
    struct Part {
        std::optional<Rect> bounds;  ///< None when its shader moves the vertices.
        std::size_t firstPiece = 0;  ///< Into `_pieces`: the bounds of each thing in it, within `bounds`.
        std::size_t pieceCount = 0;
        std::size_t merged = 0;  ///< Into `_batches`.
    };

    /// Measures each thing added to the batch, so that a batch of things spread far apart does not hold back all
    /// that lies between them.
    Part Measure(const DrawList& list, const DrawList::Batch& batch);
    /// The first of `_batches` that is not under something which the part touches.
    std::size_t EarliestPlace(const Part& placed) const;
    bool Touch(const Part& under, const Part& placed) const;

    std::vector<Part> _parts;
    std::vector<Rect> _pieces;
    std::vector<DrawList::Batch> _batches;
    std::vector<std::uint32_t> _indices;
};

}
