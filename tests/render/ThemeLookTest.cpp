/*
 * Checks that the colours of the shipped themes can be told apart in play, and covers the small
 * lookups for layers, path materials and sprite meshes. The colour tests sample a theme's row for
 * a group, convert it to linear light and compare either contrast or distance, over the variants
 * of each theme. For scenery they first read which greys the art really contains, because a grey
 * picks the place in the row that is shown. The remaining tests look at shared state: tables,
 * cached meshes and material copies.
 */
#include <glm/gtc/color_space.hpp>

#include <set>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "game/level/LevelTheme.h"
#include "game/level/configurations/SpriteConfigurations.h"
#include "render/layers/MovingPathMaterial.h"
#include "render/layers/RenderLayers.h"
#include "render/layers/SpriteMeshLookup.h"
#include "render/layers/ThemeGroupLayers.h"
#include "support/Stage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Game;
using Level::LevelTheme;
using enum Level::ThemeGroup;

constexpr std::array kThemes{"Mossfall", "Emberdeep", "Rimewater"};
constexpr std::array kMeaningful{Player, DeathWall, Bounce, Collectable};
constexpr std::array kHoldsAndHazards{Player, DeathWall};
/// What the baker stands on the banks behind the holds, in its scenery sets.
constexpr std::array kProps{"Fiddlehead", "Bellflower", "Lantern", "Coral", "Shards"};
constexpr std::array kDoubleProps{"Toadstool"};

// Luminance and the colour vision matrices below are weighted sums of light, so they need linear
// values and not the sRGB ones a theme stores.
Vec3 Linear(const Color& color) {
    return glm::convertSRGBToLinear(Vec3(color));
}

Vec3 Linear(const LevelTheme& theme, Level::ThemeGroup group) {
    return Linear(theme.SampleThemeColor(group, 0.5f));
}

float Contrast(const Vec3& a, const Vec3& b) {
    const auto luminance = [](const Vec3& color) { return glm::dot(color, Vec3(0.2126f, 0.7152f, 0.0722f)) + 0.05f; };
    return std::max(luminance(a), luminance(b)) / std::min(luminance(a), luminance(b));
}

/// Each theme in its four variants.
std::vector<const LevelTheme*> AllVariants() {
    std::vector<const LevelTheme*> variants;
    for (const char* name : kThemes) {
        const LevelTheme& base = Assets::Get<LevelTheme>(name);
        // The hard theme has its own colour-blind variant, so three names make twelve themes. Each
        // base theme must have a hard one, since it is dereferenced.
        const LevelTheme* hard = base.hardModeTheme();
        variants.insert(variants.end(), {&base, base.colourBlindTheme(), hard, hard->colourBlindTheme()});
    }
    return variants;
}

/// A colour group and the greys of the art that is drawn in it, each the place in the group's row that it shows.
struct Shown {
    Level::ThemeGroup group;
    std::set<int> greys;
};

/// The grey of every solid texel of the sprite, and so every colour that it can show.
std::set<int> GreysOf(const Sprite& sprite) {
    constexpr int kSolid = 250;
    std::set<int> greys;
    // The sprite is one rectangle of a larger atlas, so only the texels inside its texture
    // rectangle are read.
    const Bitmap& atlas = Engine::Handle(sprite.texture())->bitmap();
    const Rect& rect = sprite.textureRect();
    for (int y = ToInt(rect.yMin()); y < ToInt(rect.yMax()); ++y) {
        for (int x = ToInt(rect.xMin()); x < ToInt(rect.xMax()); ++x) {
            // Soft edges are skipped, as they blend with what lies behind. The red channel stands
            // for the grey.
            if (atlas.At(x, y).a >= kSolid) greys.insert(atlas.At(x, y).r);
        }
    }
    return greys;
}

std::vector<Shown> WhatPropsShow() {
    using namespace Configurations;
    std::vector<Shown> shown;
    for (const char* name : kProps) {
        const auto& prop = Assets::Get<SpriteConfiguration>(name);
        shown.push_back({prop.theme(), GreysOf(*Engine::Handle(prop.sprite()))});
    }
    for (const char* name : kDoubleProps) {
        const auto& prop = Assets::Get<DoubleSpriteConfiguration>(name);
        // The two sprites of such a prop are coloured by separate groups, so each gets an entry
        // with its own greys.
        shown.push_back({prop.theme1(), GreysOf(*Engine::Handle(prop.sprite1()))});
        shown.push_back({prop.theme2(), GreysOf(*Engine::Handle(prop.sprite2()))});
    }
    // A waterfall runs from one end of its row to the other.
    shown.push_back({Decoration1, {0, 255}});
    return shown;
}

class ThemeLookTest : public Stage {
protected:
    ThemeLookTest() { Open(); }
};

TEST_F(ThemeLookTest, WhatMattersStandsOutFromTheOpenBackground) {
    for (const LevelTheme* theme : AllVariants()) {
        for (const auto group : kMeaningful) {
            // These backgrounds are sampled at the middle of their rows only, unlike the props in
            // the next test.
            for (const auto behind : {CameraBackground, Decoration3, BackgroundRocks, FoliageBack3}) {
                EXPECT_GE(Contrast(Linear(*theme, group), Linear(*theme, behind)), 3.0f)
                    << theme->name() << ": group " << static_cast<int>(group) << " on " << static_cast<int>(behind);
            }
        }
    }
}

TEST_F(ThemeLookTest, HoldsAndHazardsStandOutFromTheNearBanksAndTheirProps) {
    std::vector<Shown> behind = WhatPropsShow();
    // The banks are given the middle grey, 128, and no sprite is read for them.
    for (const auto bank : {FoliageBack2, FoliageBack1}) behind.push_back({bank, {128}});
    // Without any grey the loops below would check nothing for that prop and pass.
    for (const Shown& prop : behind) ASSERT_FALSE(prop.greys.empty()) << static_cast<int>(prop.group);
    for (const LevelTheme* theme : AllVariants()) {
        for (const auto group : kHoldsAndHazards) {
            for (const Shown& prop : behind) {
                for (const int grey : prop.greys) {
                    // A grey becomes a place in the row by dividing by 255: 0 is one end, 255 the
                    // other and 128 about the middle.
                    const Color seen = theme->SampleThemeColor(prop.group, static_cast<float>(grey) / 255.0f);
                    EXPECT_GE(Contrast(Linear(*theme, group), Linear(seen)), 3.0f)
                        << theme->name() << ": group " << static_cast<int>(group) << " on "
                        << static_cast<int>(prop.group) << " at grey " << grey;
                }
            }
        }
    }
}

TEST_F(ThemeLookTest, ColourBlindVariantsKeepTheMeaningsApart) {
    // Protanopia, deuteranopia and tritanopia, after Machado, Oliveira and Fernandes (2009); one row a line.
    const std::array<glm::mat3, 3> kEyes{{
        {0.152f, 1.053f, -0.205f, 0.115f, 0.786f, 0.099f, -0.004f, -0.048f, 1.052f},
        {0.367f, 0.861f, -0.228f, 0.280f, 0.673f, 0.047f, -0.012f, 0.043f, 0.969f},
        {1.256f, -0.077f, -0.179f, -0.078f, 0.931f, 0.148f, 0.005f, 0.691f, 0.304f},
    }};
    for (const char* name : kThemes) {
        const LevelTheme& base = Assets::Get<LevelTheme>(name);
        for (const LevelTheme* theme : {base.colourBlindTheme(), base.hardModeTheme()->colourBlindTheme()}) {
            for (std::size_t eye = 0; eye < kEyes.size(); ++eye) {
                const auto seen = [&](std::size_t i) {
                    // The colour stands on the left of the product, which takes its dot product
                    // with each column, that is with each line above. Putting the matrix first
                    // would mix the channels wrongly. The distance is then measured in sRGB, which
                    // is closer to how differences are seen than linear light.
                    return glm::convertLinearToSRGB(Linear(*theme, kMeaningful.at(i)) * kEyes.at(eye));
                };
                for (std::size_t a = 0; a < kMeaningful.size(); ++a) {
                    // Visits each pair once and no group against itself: six pairs for the four
                    // groups.
                    for (std::size_t b = 0; b < a; ++b)
                        EXPECT_GT(glm::distance(seen(a), seen(b)), 0.3f)
                            << theme->name() << ", eye " << eye << ": groups " << a << " and " << b;
                }
            }
        }
    }
}

TEST_F(ThemeLookTest, LayerLookupsTakeTheFirstMatchAndForgiveAMiss) {
    Transform& transform = Spawn(R"({"position": [2, 5, 9]})").transform();
    // No table is assigned yet. The call must do nothing, and the z of 9 expected further down
    // would show it if it had moved the object.
    RenderLayers::ApplyDepth(transform, 7);
    EXPECT_EQ(RenderLayers::GetDepth(7), 0.0f);

    assets().Add("RenderLayers", "Few",
                 R"({"_layers": [{"_id": 7, "_name": "Eye", "_depth": -3.5}, {"_id": 7, "_depth": 1}]})");
    // Two entries share the id 7, and the first one's depth of -3.5 is the one used.
    RenderLayers::Assign(&Assets::Get<RenderLayers>("Few"));
    EXPECT_EQ(RenderLayers::GetDepth("Eye"), -3.5f);
    // Names are compared with their case, and a miss answers -1.
    EXPECT_EQ(RenderLayers::NameToLayer("eye"), -1);
    // The table has no layer 8, so the object keeps its own z instead of being set to 0.
    RenderLayers::ApplyDepth(transform, 8);
    EXPECT_EQ(transform.position(), Vec3(2, 5, 9));
    RenderLayers::ApplyDepth(transform, 7);
    // Only z is replaced, while x and y stay.
    EXPECT_EQ(transform.position(), Vec3(2, 5, -3.5f));
    EXPECT_EQ(ThemeGroupLayers::instance()->GetLayerForGroup(Walls), 0);
}

TEST_F(ThemeLookTest, APathTilesItsOwnCopyOfTheMaterialByItsLength) {
    SceneObject& path = Spawn(R"({"components": {"LineRenderer": {"_material": "Flat"}, "MovingPathMaterial": {}}})");
    // Held across both calls of SetType, so the changes have to reach this same material and not a
    // fresh copy.
    const Material& own = *path.RequireComponent<Renderer>().material();
    path.RequireComponent<MovingPathMaterial>().SetType(Configurations::Movement::Line, 16);
    // One tile for every eight units of length: 16 / 8 = 2.
    EXPECT_EQ(own.mainTextureScale(), Vec2(2, 1));
    EXPECT_EQ(Assets::Get<Material>("Flat").mainTextureScale(), Vec2(1, 1));
    path.RequireComponent<MovingPathMaterial>().SetType(Configurations::Movement::Circle, 16);
    // A circle goes back to a single tile, whatever length is passed.
    EXPECT_EQ(own.mainTextureScale(), Vec2(1, 1));
}

TEST_F(ThemeLookTest, ASpritesMeshesAreSharedUntilCleared) {
    const Sprite& sprite = Assets::Get<Sprite>("Circle");
    // A handle and not a plain reference, because the mesh is destroyed below and the handle can
    // then be asked whether it still exists.
    const Handle<Mesh> mesh = &SpriteMeshLookup::GetMeshForSprite(sprite);
    // Another request for the same sprite has to give the very same mesh, not an equal one.
    EXPECT_EQ(SpriteMesh(sprite).mesh, mesh);
    EXPECT_EQ(SpriteMesh(sprite).scale, Vec2(0.5f, 0.25f));
    EXPECT_NE(SpriteMeshLookup::GetMeshForSpriteFlipped(sprite).uv(), mesh->uv());
    SpriteMeshLookup::Clear();
    // Clearing destroys the meshes, so whoever still holds one has to ask for it again.
    EXPECT_FALSE(mesh);
}

}
}
