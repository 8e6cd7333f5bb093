#pragma once

#include "engine/core/Math.h"

/// A soft circle that melts into its neighbours. An implementer is also an `Engine::Object`, so that a canvas can tell
/// when it has gone.
class IMetaball {
public:
    virtual ~IMetaball() = default;

    /// Where the edge of a lone circle is seen.
    virtual float radius() const = 0;
    virtual bool active() const = 0;
    /// The square that its field reaches over.
    virtual Engine::Rect bounds() const = 0;
    /// Its weight in each channel. Circles melt together within a channel, and the canvas gives each channel a colour.
    virtual Engine::Vec4 color() const = 0;
};
