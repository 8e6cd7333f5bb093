#pragma once

namespace Pelmo::Model::Data {

class LevelVO;

/// What the challenge panel is shown with.
struct LevelSelectedVO {
    const LevelVO* level = nullptr;
    int levelIndex = 0;  ///< In its own list.
    int challengeIndex = 0;
    bool forceShow = false;   ///< At once, without sound or animation.
    float nodeOffset = 0.0f;  ///< Of the level's node, in pixels to the right of the screen's middle.
};

}
