#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/PropertyBlock.h"

namespace Engine {
class Sprite;
}

namespace Pelmo::Game {

/// The outline meshes of sprites, each built once and shared by all that draw the sprite without a renderer. Keep one
/// in a `Handle`: it lasts until `Clear`.
namespace SpriteMeshLookup {

Engine::Mesh& GetMeshForSprite(const Engine::Sprite& sprite);
/// The same outline with the picture mirrored left to right.
Engine::Mesh& GetMeshForSpriteFlipped(const Engine::Sprite& sprite);
void Clear();

}

/// All that is needed to draw one sprite as a mesh.
struct SpriteMesh {
    explicit SpriteMesh(const Engine::Sprite& sprite);

    Engine::Handle<Engine::Mesh> mesh;
    Engine::PropertyBlock properties;
    Engine::Vec2 scale;  ///< Half the sprite's width and a quarter of its height, in world units.
};

}
