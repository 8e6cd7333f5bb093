#pragma once

#include "engine/core/Math.h"

namespace Pelmo::Game {

/// One blade of foliage, in the world. It grows along its own y axis.
struct GrassData {
    /// `rotation` is in degrees, `startTip` in radians towards the blade's own x axis.
    GrassData(Engine::Vec2 position, float rotation, float width, float height, int textureIndex, float startTip,
              bool flip, bool swings)
        : position(position),
          xAxis(Engine::Direction(rotation)),
          width(width),
          height(height),
          startTip(startTip),
          textureIndex(textureIndex),
          flipX(flip ? -1.0f : 1.0f),
          swings(swings) {}

    /// A vector of the world as the blade sees it.
    Engine::Vec2 ToLocal(Engine::Vec2 vector) const { return {glm::dot(xAxis, vector), Engine::Cross(xAxis, vector)}; }

    Engine::Vec2 position;         ///< Of its foot.
    int group = -1;                ///< Set by the renderer.
    Engine::Vec2 windScale{1.0f};  ///< Multiplies the frequency and the amplitude of the sway.
    Engine::Vec2 xAxis;
    float width;
    float height;
    float startTip;  ///< The bend at rest.
    int textureIndex;
    float flipX;
    bool swings;  ///< To and fro after a push, instead of creeping back.
};

}
