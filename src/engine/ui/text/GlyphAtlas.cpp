/*
 * Finds a glyph's place on a texture page, drawing it on the first request. A miss goes from the
 * face's renderer through `Store`, which turns the rows over and writes them where `Allocate`
 * finds room. Pages fill in shelves from left to right and are never dropped, so the page pointers
 * last as long as the atlas.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {

namespace {

constexpr int kPageSize = 1024;

}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontFace& face, uint32_t glyphIndex) {
    // The face's id fills the upper 32 bits. Glyphs without ink are kept too, so they are not
    // rendered again.
    const auto [entry, isNew] = _glyphs.try_emplace(uint64_t{face.id()} << 32 | glyphIndex);
    if (isNew) entry->second = Store(face.Render(glyphIndex));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphImage& image) {
    if (image.pixels.empty() || image.width > kPageSize || image.height > kPageSize) return {};
    // The image starts at its top row.
    std::vector<std::uint8_t> distances(image.pixels.size());
    const auto width = static_cast<std::ptrdiff_t>(image.width);
    for (std::ptrdiff_t row = 0; row < image.height; ++row) {
        std::copy_n(image.pixels.begin() + row * width, width, distances.end() - (row + 1) * width);
    }

    const Int2 size(image.width, image.height);
    const Int2 corner = Allocate(size);
    // Must follow `Allocate`, which may have added the page.
    _pages.back()->WriteAlphas(corner, size, distances);

    const auto scaled = [&](Int2 origin, float unit) {
        return Rect::FromMinMax(Vec2(origin) / unit, Vec2(origin + size) / unit);
    };
    // With top 51 and height 57 the lower edge is at -6 pixels, or -0.094 ems.
    return {_pages.back().get(), scaled(corner, kPageSize),
            scaled({image.left, image.top - image.height}, GlyphImage::kPixelsPerEm)};
}

Int2 GlyphAtlas::Allocate(Int2 size) {
    if (_cursor.x + size.x > kPageSize) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_pages.empty() || _cursor.y + size.y > kPageSize) {
        _pages.push_back(std::make_unique<Texture>(Texture::AlphaOnly{kPageSize, kPageSize}));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    const Int2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}
