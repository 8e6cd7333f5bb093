#pragma once

namespace Bake {

struct Landscape;
struct LevelDraft;

/// The camera's background and the side walls have the colours of a level's first theme. This paints over both for the
/// stretch of another theme, and lays mist over the seam at its foot.
void CoverThemeBelow(LevelDraft& level, const Landscape& land);

}
