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
        std::size_t merged;          ///< Into `_batches`.
    };

    /// The first of `_batches` that is not under something which these bounds touch.
    std::size_t EarliestPlace(const Rect& bounds) const;

    std::vector<Part> _parts;
    std::vector<DrawList::Batch> _batches;
    std::vector<std::uint32_t> _indices;
};

}
