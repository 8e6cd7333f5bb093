#pragma once

namespace Pelmo::Bench {

/// What a drawn frame is compared with: a clear and six blended layers of one colour over the whole screen, in plain
/// GL. It needs a current context.
class BareLayers {
public:
    BareLayers();

    /// Waits for the picture.
    void Draw() const;

private:
    unsigned _program;
};

}
