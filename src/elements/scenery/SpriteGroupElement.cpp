/*
 * Scatters sprites along a line and draws them as meshes. SetTheme does the whole layout: it walks
 * the line, and AddPiece fixes each piece's sprite, place, depth and colour row in _pieces, which
 * OnLateUpdate then only draws. The transform has to be set before SetTheme, because world
 * positions are stored; moving the element later does not move the pieces.
 */
#include "elements/scenery/SpriteGroupElement.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "game/level/LevelTheme.h"
#include "game/level/SpawnSettings.h"
#include "render/layers/RenderLayers.h"
#include "render/layers/SpriteMeshLookup.h"
#include "render/layers/ThemeGroupLayers.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(SpriteGroupElement, "SpriteGroupElement");

namespace {

// Keeps the walk along the line going forward when a drawn spacing is zero or negative; without it
// the inner loop in SetTheme might not end.
constexpr float kLeastSpacing = 0.02f;
constexpr float kBaseScale = 0.5f;
constexpr float kSizeWithoutSprites = 0.5f;

// The list must not be empty. SetTheme checks both layers and sprites before it adds a piece.
const auto& AnyOf(const auto& choices, RandomGenerator& random) {
    return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

float Within(Vec2 range, RandomGenerator& random) {
    return random.Range(range.x, range.y);
}

}

void SpriteGroupElement::SetTheme(const Level::LevelTheme& theme) {
    _pieces.clear();
    const auto* scatter = config();
    if (!scatter || scatter->layers().empty()) {
        Log::Error("[SpriteGroupElement] {} needs a SpriteGroupConfiguration with layers", object().name());
        return;
    }
    if (scatter->sprites().empty()) return;

    // Starting again from the seed keeps the layout the same when only the theme changes.
    RandomGenerator random(seed());
    const std::span<const Vec2> line = points();
    const auto count = static_cast<float>(line.size());
    float ahead = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The angle is taken from the segment's end back to its start, so a line drawn from right
        // to left gives 0 degrees, and one from left to right gives 180.
        const float rotation = transform().rotation() + (_flip ? 180.0f : 0.0f) +
                               (scatter->rotateToWorld() ? 0.0f : AngleOf(line[i - 1] - line[i]));
        const float length = glm::distance(line[i - 1], line[i]);
        // Here ahead is how far into this segment the next piece lies. With segments 1 long and a
        // spacing of 0.4, pieces fall at 0, 0.4 and 0.8, and the 0.2 left over carries into the
        // next segment. Repeated points make a length of zero, which skips the loop and its
        // division.
        while (ahead < length) {
            const float fraction = ahead / length;
            AddPiece(theme, random, glm::mix(line[i - 1], line[i], fraction), rotation,
                     static_cast<float>(i - 1) / (count - 1.0f) + fraction / count);
            ahead += std::max(kLeastSpacing, Within(scatter->spacingRange(), random));
        }
        ahead -= length;
    }
}

void SpriteGroupElement::AddPiece(const Level::LevelTheme& theme, RandomGenerator& random, Vec2 point, float rotation,
                                  float along) {
    // The order of the draws decides what a seed looks like.
    const auto& scatter = *config();
    const Level::ThemeGroup group = AnyOf(scatter.layers(), random);
    const Handle<Sprite>& sprite = AnyOf(scatter.sprites(), random);
    // With a curve value of 1 and a drawn scale of 1.2 the result is 0.6.
    const float scale = scatter.scaleCurve().Evaluate(along) * kBaseScale * Within(scatter.scaleRange(), random);
    const float tilt = Within(scatter.angleOffset(), random);

    const Vec2 size = glm::abs(Rotated(sprite->bounds().size(), rotation) * scale);
    // A pivot of (0.5, 0.5) adds nothing. At rotation 0, a 2 by 1 sprite at scale 0.5 has size (1,
    // 0.5), and a pivot of (0.5, 0) shifts y by -0.25. The tilt plays no part in the position.
    const Vec2 position = transform().TransformPoint(point) + Rotated(scatter.pivot() - 0.5f, rotation) * size;
    _pieces.push_back(
        {sprite, &SpriteMeshLookup::GetMeshForSprite(*sprite), Affine::From(position, rotation + tilt, Vec2(scale)),
         RenderLayers::GetDepth(ThemeGroupLayers::instance()->GetLayerForGroup(group)), theme.GetTextureV(group)});
}

void SpriteGroupElement::OnLateUpdate() {
    if (!Graphics::IsDrawing()) return;
    for (const Piece& piece : _pieces) {
        if (!piece.mesh) continue;
        // One property block serves all the pieces, so both values have to be written again before
        // each draw.
        _properties.SetTexture(kPropertyMainTexture, piece.sprite->texture());
        _properties.SetFloat(kPropertyColorRow, piece.colorRow);
        Graphics::DrawMesh(*piece.mesh, piece.matrix, piece.depth, *_material, object().layer(), &_properties);
    }
}

Rect SpriteGroupElement::CalculateLocalBounds(const Level::SpawnSettings& settings,
                                              const Configurations::ElementConfiguration& configuration) const {
    const auto* scatter = dynamic_cast<const Configurations::SpriteGroupConfiguration*>(&configuration);
    // Only the first sprite is measured, without the scatter's scale or rotation, so the bounds
    // are an estimate.
    const Rect piece = scatter && !scatter->sprites().empty() ? scatter->sprites().front()->bounds()
                                                              : SquareBounds(0.5f * kSizeWithoutSprites);
    const std::span<const Vec2> line = settings.points();
    // The bounds grow from the first point, so a line without points has to be turned away before
    // front() is called.
    if (line.empty()) return {};
    Rect bounds = Rect::FromMinMax(line.front(), line.front());
    for (const Vec2& point : line.subspan(1))
        bounds = bounds.Including(point + piece.min()).Including(point + piece.max());
    return bounds;
}

}
