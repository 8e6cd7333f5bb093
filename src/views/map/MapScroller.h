#pragma once

namespace Pelmo::LevelSelect {

/// The height of the map's camera under a finger or the mouse wheel: it follows a drag, glides on after a fling, and is
/// pulled back elastically from beyond its range.
class MapScroller {
public:
    /// The heights at which the camera may rest.
    void SetRange(float minY, float maxY);

    /// Both answer the camera's new height. `wantedY` is where the finger alone would put it.
    float Drag(float y, float wantedY, float viewHeight, float deltaTime);
    float Coast(float y, float deltaTime);
    /// Moves the camera at once, as the mouse wheel does, and gives at the ends as a drag does.
    float Nudge(float y, float distance, float viewHeight);
    void Stop() { _velocity = 0.0f; }

    /// How far a pull beyond the range really gets: ever less, and never a whole view.
    static float RubberDelta(float overStretching, float viewSize);

private:
    /// From `y` back into the range.
    float CalculateOffset(float y) const;

    float _minY = 0.0f;
    float _maxY = 0.0f;
    float _velocity = 0.0f;  ///< Of the camera.
};

}
