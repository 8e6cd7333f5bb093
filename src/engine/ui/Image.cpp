/*
 * Draws images as sprites, rounded boxes or plain rectangles, filled wholly or in part.
 * `Image::Draw` picks the kind, and each kind cuts the brush's rectangle and the texture's in the
 * same way before it adds the pieces.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/data/Register.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

ENGINE_REGISTER(Image, "Image");
ENGINE_REGISTER(RawImage, "RawImage");

namespace {

constexpr Rect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};
/// Units of a canvas for each world unit of a sprite's border: one for each unit of its drawing.
constexpr float kBorderScale = 100.0f;

/// The four lines on each axis that cut a rectangle into nine.
using Cuts = std::array<Vec2, 4>;

Cuts CutsOf(const Rect& rect, Vec2 lowMargin, Vec2 highMargin) {
    // Each entry holds one vertical line in x and one horizontal line in y, from low to high.
    return {rect.min(), rect.min() + lowMargin, rect.max() - highMargin, rect.max()};
}

void AddNine(const Brush& brush, const Paint& paint, const Cuts& local, const Cuts& uv) {
    const auto cell = [](const Cuts& cuts, size_t x, size_t y) {
        return Rect::FromMinMax({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
    };
    for (size_t y = 0; y < 3; ++y) {
        // Cells without width or height, as where a margin is zero, are dropped by `AddRect`.
        for (size_t x = 0; x < 3; ++x) brush.AddRect(paint, cell(local, x, y), cell(uv, x, y));
    }
}

void AddSliced(const Brush& brush, const Paint& paint, const Sprite& sprite) {
    const Vec2 low(sprite.border().x, sprite.border().y);
    const Vec2 high(sprite.border().z, sprite.border().w);
    // Margins that do not fit shrink together, so the corners keep their shape.
    const Vec2 room = brush.rect.size() / glm::max(low + high, 1e-6f);
    // Borders of 0.2 on both sides in a width of 20 give a room of 50, so each margin is 10 and
    // the two just meet. An axis without borders gets a huge room and does not limit the scale.
    const float scale = std::min({kBorderScale, room.x, room.y});
    const Vec2 toUv = sprite.uvRect().size() / sprite.bounds().size();
    AddNine(brush, paint, CutsOf(brush.rect, low * scale, high * scale),
            CutsOf(sprite.uvRect(), low * toUv, high * toUv));
}

void AddSector(const Brush& brush, const Paint& paint, const Rect& uv, float amount) {
    // In steps of an eighth of a turn every triangle ends on a single side of the rectangle.
    constexpr float kStep = 45.0f;
    constexpr std::array kTriangle{0, 1, 2};
    const auto vertex = [&](Vec2 fromCenter) {
        // From the range -1 to 1 around the centre to 0 to 1 across the rectangle.
        const Vec2 at = fromCenter * 0.5f + 0.5f;
        return Vertex{brush.matrix.Point(brush.rect.min() + brush.rect.size() * at), uv.min() + uv.size() * at,
                      brush.color};
    };
    const auto onEdge = [&](float clockwise) {
        // The angle runs clockwise from straight up. Dividing by the larger component moves the
        // point out to the edge of the square: at 45 degrees, (0.71, 0.71) becomes (1, 1).
        const Vec2 direction = Direction(90.0f - clockwise);
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = amount * 360.0f;
    // An amount of 0.3 sweeps 108 degrees in three triangles, the last from 90 to 108. An amount
    // of 0 draws none.
    for (int i = 0; i < CeilToInt(sweep / kStep); ++i) {
        const float from = static_cast<float>(i) * kStep;
        const std::array corners{vertex(Vec2(0.0f)), onEdge(from), onEdge(std::min(from + kStep, sweep))};
        brush.list.AddTriangles(paint, corners, kTriangle);
    }
}

}

void Image::Draw(const Brush& brush) {
    // `DrawRounded` divides by a radius that this check, with the one for the corner, keeps above
    // zero.
    if (brush.rect.width <= 0.0f || brush.rect.height <= 0.0f) return;
    if (_sprite) {
        DrawSprite(brush, *_sprite);
    } else if (_corner > 0.0f) {
        DrawRounded(brush);
    } else {
        DrawFilled(brush, {MaterialOr("Sprite")}, kWholeTexture);
    }
}

void Image::DrawRounded(const Brush& brush) {
    // The texture coordinate is the offset from the box's inner core, in radii: the outline is where its length is 1.
    const float radius = std::min({_corner, brush.rect.width * 0.5f, brush.rect.height * 0.5f});
    const float rim = brush.PixelSize();
    const Vec2 margin(radius + rim);
    // The box grows by a pixel's rim, leaving room outside the outline. With a radius of 10 and a
    // rim of 1 the coordinates reach 1.1 at the outer edge, so a length of 1 still falls on the
    // original side.
    AddNine(brush, {MaterialOr("RoundedBox")}, CutsOf(brush.rect.Expanded(rim), margin, margin),
            {-margin / radius, Vec2(0.0f), Vec2(0.0f), margin / radius});
}

void Image::DrawSprite(Brush brush, const Sprite& sprite) {
    const Paint paint{MaterialOr("Sprite"), sprite.texture()};
    const Rect drawing = sprite.bounds();
    if (!paint.texture || drawing.width <= 0.0f || drawing.height <= 0.0f) return;

    Vec2 scale = brush.rect.size() / drawing.size();
    if (_keepAspect) {
        // The smaller scale fits both ways: a 2 by 1 drawing in a 100 by 100 rectangle gets 50 and
        // covers 100 by 50 in the middle. The brush is a copy, so changing its rectangle stays
        // local.
        scale = Vec2(std::min(scale.x, scale.y));
        brush.rect = Rect::FromCenter(brush.rect.center(), drawing.size() * scale);
    }
    // Checked before the border, so a partly filled sprite is drawn unsliced.
    if (_fillAmount < 1.0f) {
        DrawFilled(brush, paint, sprite.uvRect());
    } else if (sprite.border() != Vec4(0.0f)) {
        AddSliced(brush, paint, sprite);
    } else {
        // Puts the drawing's centre on the rectangle's, wherever the sprite's own origin lies.
        const Affine toRect = Affine::From(brush.rect.center() - drawing.center() * scale, 0.0f, scale);
        brush.list.AddSprite(paint, sprite, brush.matrix * toRect, brush.color);
    }
}

void Image::DrawFilled(const Brush& brush, const Paint& paint, const Rect& uv) const {
    const float amount = Clamp01(_fillAmount);
    if (_fill == Fill::Radial) return AddSector(brush, paint, uv, amount);

    // Rectangle and texture are cut by the same share, so the picture is cropped, not squeezed:
    // 0.25 across a width of 80 shows the first quarter of the texture on 20 units.
    const Vec2 kept = _fill == Fill::Horizontal ? Vec2(amount, 1.0f) : Vec2(1.0f, amount);
    const auto cut = [&](const Rect& whole) {
        return Rect::FromMinMax(whole.min(), whole.min() + whole.size() * kept);
    };
    brush.AddRect(paint, cut(brush.rect), cut(uv));
}

void RawImage::Draw(const Brush& brush) {
    if (_texture) brush.AddRect({MaterialOr("Sprite"), _texture}, brush.rect, kWholeTexture);
}

}
