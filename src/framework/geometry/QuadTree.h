#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"

/// What a `QuadTree` can hold. Only the height range of the bounds counts.
template <class T>
concept IQuadTreeData = requires(const T& item) {
    { item.Bounds() } -> std::convertible_to<Engine::Rect>;
};

/// A node of a range tree over height: it finds the items that overlap a band without looking at all of them. A crowded
/// node splits into four equal bands, and an item sinks into a band only when it lies strictly inside it.
/// The tree points at its items and does not own them.
template <IQuadTreeData T>
class QuadTree {
public:
    static constexpr std::size_t MAX_OBJECTS = 5;
    static constexpr std::size_t kChildCount = 4;

    /// `data` stays in this node, wherever it lies: that is how a stored tree is rebuilt.
    QuadTree(QuadTree* parent, float bottom, float top, std::vector<T*> data = {})
        : yMin(bottom), yMax(top), _parent(parent), _level(parent ? parent->_level + 1 : 0), _data(std::move(data)) {}
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    float height() const { return yMax - yMin; }
    QuadTree* parent() const { return _parent; }
    int level() const { return _level; }
    std::size_t childCount() const { return _nodes.size(); }
    /// This node's own items, without its children's.
    const std::vector<T*>& data() const { return _data; }

    void Clear() {
        _nodes.clear();
        _data.clear();
    }

    void Insert(T* item) {
        if (InsertIntoChild(item)) return;
        _data.push_back(item);
        if (_data.size() <= MAX_OBJECTS) return;
        if (_nodes.empty()) Split();
        std::erase_if(_data, [this](T* own) { return InsertIntoChild(own); });
    }

    /// Appends the items that overlap or touch [bottom, top], a node's own before its children's.
    void Query(float bottom, float top, std::vector<T*>& results) const {
        Visit(bottom, top, [&](T* item) { results.push_back(item); });
    }

    /// Writes the matches from `results[offset]` on and advances `offset`. False when some did not fit.
    bool Query(float bottom, float top, std::span<T*> results, std::size_t& offset) const {
        bool complete = true;
        Visit(bottom, top, [&](T* item) {
            complete = offset < results.size();
            if (complete) results[offset++] = item;
        });
        return complete;
    }

    /// Visits this node, then each child's subtree.
    void AllNodes(const std::invocable<const QuadTree&> auto& callback) const {
        callback(*this);
        for (const auto& node : _nodes) node->AllNodes(callback);
    }

    void AllData(const std::invocable<T&> auto& callback) const {
        AllNodes([&](const QuadTree& node) {
            for (T* item : node._data) callback(*item);
        });
    }

    /// Fills the next child slot. Throws when all four are taken.
    QuadTree& AddNode(std::unique_ptr<QuadTree> node) {
        if (_nodes.size() == kChildCount) throw std::length_error("A range tree node has at most four children");
        node->_parent = this;
        return *_nodes.emplace_back(std::move(node));
    }

    const float yMin;
    const float yMax;

private:
    void Split() {
        const float step = height() / kChildCount;
        for (std::size_t i = 0; i < kChildCount; ++i) {
            const auto band = static_cast<float>(i);
            AddNode(std::make_unique<QuadTree>(this, yMin + band * step, yMin + (band + 1.0f) * step));
        }
    }

    bool InsertIntoChild(T* item) {
        const Engine::Rect bounds = item->Bounds();
        for (const auto& node : _nodes) {
            if (node->yMin < bounds.yMin() && bounds.yMax() < node->yMax) {
                node->Insert(item);
                return true;
            }
        }
        return false;
    }

    void Visit(float bottom, float top, const auto& callback) const {
        for (T* item : _data) {
            const Engine::Rect bounds = item->Bounds();
            if (bounds.yMax() >= bottom && bounds.yMin() <= top) callback(item);
        }
        for (const auto& node : _nodes) {
            if (top >= node->yMin && bottom <= node->yMax) node->Visit(bottom, top, callback);
        }
    }

    QuadTree* _parent;
    int _level;
    std::vector<T*> _data;
    std::vector<std::unique_ptr<QuadTree>> _nodes;
};
