#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace Bake {

class Baker;

/// An SVG file turned into pixels, with what its root element says about its use.
struct Drawing {
    enum class Use {
        OutlinedSprite,
        RectangularSprite,
        ClampedTexture,
        RepeatingTexture,
    };

    /// Throws when the file is no SVG or one of its attributes is wrong.
    static Drawing FromSvg(const std::string& svg, const Baker& baker);

    bool IsSprite() const { return use == Use::OutlinedSprite || use == Use::RectangularSprite; }
    /// A convex polygon round all that is drawn, the same when mirrored, in world units from the pivot.
    std::vector<Engine::Vec2> Outline() const;
    /// The pixels with a margin on every side, fit for filtering.
    Engine::Bitmap Padded(int margin) const;

    Use use = Use::OutlinedSprite;
    Engine::Bitmap pixels;
    Engine::Vec2 pivot{0.5f};  ///< In fractions of the picture.
    float pixelsPerUnit = 0.0f;
    Engine::Vec4 border{0.0f};  ///< In world units.
};

}
