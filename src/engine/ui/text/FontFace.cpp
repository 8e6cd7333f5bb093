/*
 * Opens one font file in two libraries: HarfBuzz turns characters into placed glyphs, and FreeType
 * turns a glyph index from that result into a picture, stored as a distance field. The constructor
 * sets up both or throws, so the other methods use them unchecked. Shaping yields ems, while
 * drawing works at one fixed pixel size. Both reuse state inside the face, the shaping buffer and
 * FreeType's glyph slot, so calls to `Shape` must not overlap on one face, nor calls to `Render`.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/text/DistanceField.h"

namespace Engine {

namespace {

constexpr float kUsualCapHeight = 0.7f;
constexpr int kStepsPerPixel = 64;  ///< FreeType's fixed point.

// Carries the release function in the type, so an `Owned` pointer has none to store.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}

/// HarfBuzz shapes from the file's tables and FreeType draws its outlines; both read `bytes` in place.
struct FontFace::Libraries {
    // Declared first and so destroyed last, since the members below read it until they are
    // released.
    std::string bytes;
    // Has to stay above `outlines`: FT_Done_FreeType frees the library's faces too, so the face
    // must be released before it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float emsPerUnit = 0.0f;
    float capHeight = kUsualCapHeight;
    FT_Pos embolden = 0;
    uint32_t id = 0;
};

FontFace::FontFace(std::string_view name, std::string bytes, float embolden)
    : _libraries(std::make_unique<Libraries>()) {
    // Atomic, so faces opened on different threads still get different ids.
    static std::atomic<uint32_t> opened = 0;
    Libraries& own = *_libraries;
    own.bytes = std::move(bytes);
    own.id = ++opened;
    // In 64ths of a pixel: 0.02 ems * 64 * 64 = 81.92, so 82 steps or about 1.3 pixels. A negative
    // weight counts as 0.
    own.embolden = RoundToInt(Clamp01(embolden) * GlyphImage::kPixelsPerEm * kStepsPerPixel);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType failed to start");
    own.freeType.reset(library);

    FT_Face face = nullptr;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(own.bytes.data()),
                       static_cast<FT_Long>(own.bytes.size()), 0, &face);
    // Owned before the checks, so that a throw releases it. A failed open leaves it null, which
    // the next line catches.
    own.outlines.reset(face);
    if (!face || !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, GlyphImage::kPixelsPerEm) != 0) {
        throw Error("{} is not a scalable font", name);
    }

    // The blob and the face may go at the end of this scope, because the font holds a reference to
    // the face and the face to the blob.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        own.bytes.data(), static_cast<unsigned>(own.bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    own.shaper.reset(hb_font_create(tables.get()));
    // A new HarfBuzz font is scaled to its units per em, so one factor serves all lengths: at 1000
    // units, an advance of 600 is 0.6 ems.
    own.emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(tables.get()));

    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    // A font without an H, or without extents for it, keeps the usual height.
    if (hb_font_get_nominal_glyph(own.shaper.get(), U'H', &capital) &&
        hb_font_get_glyph_extents(own.shaper.get(), capital, &extents)) {
        own.capHeight = static_cast<float>(extents.y_bearing) * own.emsPerUnit;
    }
}

FontFace::~FontFace() = default;

bool FontFace::HasCharacter(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_libraries->shaper.get(), character, &glyph) != 0;
}

float FontFace::capHeight() const {
    return _libraries->capHeight;
}

uint32_t FontFace::id() const {
    return _libraries->id;
}

void FontFace::Shape(std::u32string_view text, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = _libraries->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with the run marked out: characters beside the run give context for
    // joining, and clusters count from the start of `text`, not of the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    // Set before the guess, which fills in only what is unset. This direction also keeps clusters
    // in rising order, as breaking into lines requires.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would come from the process's locale, and the picture with it.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_libraries->shaper.get(), buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) * _libraries->emsPerUnit; };
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance),
                          ems(positions[i].x_offset), ems(positions[i].y_offset)});
    }
}

GlyphImage FontFace::Render(uint32_t glyphIndex) {
    FT_Face face = _libraries->outlines.get();
    // Emboldening needs an outline, so embedded bitmaps are refused.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Embolden(&face->glyph->outline, _libraries->embolden);
    // The field is measured on the filled bitmap: measured on the outline, overlapping strokes leave seams.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || face->glyph->bitmap.rows == 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const auto width = static_cast<int>(bitmap.width);
    const auto height = static_cast<int>(bitmap.rows);
    std::vector<uint8_t> coverage(size_t{bitmap.width} * bitmap.rows);
    for (ptrdiff_t row = 0; row < height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than `width`; the field expects them
        // packed.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, width, coverage.begin() + row * width);
    }
    constexpr int kSpread = GlyphImage::kSpread;
    // The border moves the corner out: 20 by 45 pixels at left 3, top 45 become 32 by 57 at left
    // -3, top 51.
    return {width + 2 * kSpread, height + 2 * kSpread, face->glyph->bitmap_left - kSpread,
            face->glyph->bitmap_top + kSpread, DistanceField(coverage, width, height, kSpread)};
}

}
