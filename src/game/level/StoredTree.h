#pragma once

#include <algorithm>
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "framework/geometry/QuadTree.h"

namespace Pelmo::Game::Level {

/// A range tree that owns its items and can be stored: as a flat list of nodes, each parent before its children.
/// Loading it takes no sorting, and the items come back in the same order.
template <IQuadTreeData T>
class StoredTree {
public:
    struct TreeNodeWrapper {
        int parentIndex = -1;
        float yMin = -1.0f;
        float yMax = 0.0f;
        std::vector<T> data;

        BOOST_DESCRIBE_CLASS(TreeNodeWrapper, (), (parentIndex, yMin, yMax, data), (), ())
    };

    /// An empty tree.
    StoredTree() : _flatNodes(1) { Rebuild(); }

    /// Sorts `items` into a tree over [yMin, yMax]. Those beyond stay in the root.
    StoredTree(std::vector<T> items, float yMin, float yMax) {
        QuadTree<T> sorted(nullptr, yMin, yMax);
        for (T& item : items) sorted.Insert(&item);

        std::vector<const QuadTree<T>*> written;
        sorted.AllNodes([&](const QuadTree<T>& node) {
            const auto parent = node.parent() ? std::ranges::find(written, node.parent()) - written.begin() : -1;
            _flatNodes.push_back({static_cast<int>(parent), node.yMin, node.yMax, {}});
            for (T* item : node.data()) _flatNodes.back().data.push_back(std::move(*item));
            written.push_back(&node);
        });
        Rebuild();
    }

    const QuadTree<T>& root() const { return *_root; }

    void OnLoaded(const Engine::Reader& reader) {
        if (!Rebuild()) reader.Fail("expected one root, then nodes that follow their parents, at most four to each");
    }

private:
    /// False when the list is not a tree.
    bool Rebuild() {
        _root = std::make_unique<QuadTree<T>>(nullptr, -1.0f, 0.0f);
        std::vector<QuadTree<T>*> built;
        for (TreeNodeWrapper& stored : _flatNodes) {
            const bool isRoot = stored.parentIndex < 0;
            if (isRoot != built.empty() || stored.parentIndex >= std::ssize(built)) return false;
            std::vector<T*> items;
            for (T& item : stored.data) items.push_back(&item);
            QuadTree<T>* parent = isRoot ? nullptr : built[static_cast<std::size_t>(stored.parentIndex)];
            if (parent && parent->childCount() == QuadTree<T>::kChildCount) return false;
            auto node = std::make_unique<QuadTree<T>>(parent, stored.yMin, stored.yMax, std::move(items));
            if (isRoot) _root = std::move(node);
            built.push_back(isRoot ? _root.get() : &parent->AddNode(std::move(node)));
        }
        return true;
    }

    std::vector<TreeNodeWrapper> _flatNodes;
    std::unique_ptr<QuadTree<T>> _root;

    BOOST_DESCRIBE_CLASS(StoredTree, (), (), (), (_flatNodes))
};

}
