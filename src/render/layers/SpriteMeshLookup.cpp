/*
 * Builds a mesh for a sprite on first request and hands out the same one afterwards. The cache is
 * a system of the world, and `SpriteMesh` points into it rather than owning a copy.
 */
#include "render/layers/SpriteMeshLookup.h"

#include <map>

#include "engine/graphics/Sprite.h"
#include "engine/scene/World.h"
#include "framework/geometry/UtilsMesh.h"

namespace Pelmo::Game {

using namespace Engine;

namespace {

class MeshCache final : public System {
public:
    Mesh& Get(const Sprite& sprite, bool flipped) {
        // A new key gets an entry with an empty handle, so a first request and a sprite that has
        // died take the same path below.
        Entry& entry = _entries[{&sprite, flipped}];
        // A sprite of a closed bundle may have left its address to a new one.
        if (!entry.sprite) {
            entry.sprite = &sprite;
            UtilsMesh::CreateSpriteMesh(entry.mesh, sprite, flipped);
        }
        return entry.mesh;
    }

    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Handle<const Sprite> sprite;
        Mesh mesh;
    };

    // Plain and mirrored meshes have separate keys. A map keeps its entries in place as it grows,
    // so references handed out earlier stay valid.
    std::map<std::pair<const Sprite*, bool>, Entry> _entries;
};

}

Mesh& SpriteMeshLookup::GetMeshForSprite(const Sprite& sprite) {
    return World::Get<MeshCache>().Get(sprite, false);
}

Mesh& SpriteMeshLookup::GetMeshForSpriteFlipped(const Sprite& sprite) {
    return World::Get<MeshCache>().Get(sprite, true);
}

void SpriteMeshLookup::Clear() {
    if (auto* cache = World::Find<MeshCache>()) cache->Clear();
}

SpriteMesh::SpriteMesh(const Sprite& sprite)
    : mesh(&SpriteMeshLookup::GetMeshForSprite(sprite)), scale(sprite.bounds().size() * Vec2(0.5f, 0.25f)) {
    if (Texture* texture = sprite.texture()) properties.SetTexture(kPropertyMainTexture, texture);
}

}
