#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/World.h"

namespace Engine {

class FontFace;
class Texture;
struct GlyphImage;

/// The textures that hold every glyph drawn so far. A glyph is stored once, as a distance field that serves all sizes.
class GlyphAtlas final : public System {
public:
    struct Glyph {
        Texture* page = nullptr;  ///< Null for a glyph with no ink.
        Rect uv;
        Rect bounds;  ///< In ems from the pen.
    };

    GlyphAtlas();
    ~GlyphAtlas() override;

    const Glyph& Get(FontFace& face, uint32_t glyphIndex);

private:
    Glyph Store(const GlyphImage& image);
    /// The corner of a free place on the last page, which is added if need be.
    Int2 Allocate(Int2 size);

    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    Int2 _cursor{0};
    int _shelfHeight = 0;
};

}
