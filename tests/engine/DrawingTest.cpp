/*
 * Renders small scenes and reads single pixels back, to check painting order, batching, property
 * lookup, lines, textures and how broken content is handled. A test usually places squares or
 * issues immediate draws, takes a shot, and compares colours at world positions, often with the
 * number of draw calls. Colours are chosen so that a wrong order or a wrong source gives a
 * different pixel. Textures and meshes made in a test are handed over by address, so they must
 * live until its last shot.
 */
#include <gmock/gmock.h>

#include "engine/data/Json.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/LevelTheme.h"
#include "support/SourceDir.h"
#include "support/Stage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Game::Level::ThemeGroup;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed(1, 0, 0, 1);
constexpr Color kGreen(0, 1, 0, 1);
constexpr Color kBlue(0, 0, 1, 1);
// Opaque black, the colour seen where nothing has been painted.
constexpr Color kNothing(0, 0, 0, 1);

Affine Placed(Vec2 position, float scale = 1.0f, float degrees = 0.0f) {
    return Affine::From(position, degrees, Vec2(scale));
}

class DrawingTest : public Stage {
protected:
    DrawingTest() { Open(); }

    // The sprite takes its tint from the renderer, so tests can tell squares apart by colour while
    // they share a material.
    SpriteRenderer& Square(Vec3 position, const Color& color) {
        SceneObject& object = Spawn(R"({"scale": [2, 2], "components": {"SpriteRenderer": {"_sprite": "Square"}}})");
        object.transform().setPosition(position);
        object.RequireComponent<SpriteRenderer>().setColor(color);
        return object.RequireComponent<SpriteRenderer>();
    }

    // Shader and material are registered under one name, so a name should be used once in a test.
    // Tests use their own materials to force a separate draw call or to read a property directly.
    Material& MaterialOf(const std::string& name, const std::string& shader) {
        assets().Add("Shader", name, shader);
        assets().Add("Material", name, R"({"_shader": ")" + name + "\"}");
        return Assets::Get<Material>(name);
    }

    const Mesh& quad() { return Assets::Get<Mesh>("Quad"); }
};

TEST_F(DrawingTest, PaintsFromFarToNearWhateverTheKindOrTheOrderOfMaking) {
    // A half-transparent square in front shows what lies behind it: over blue it gives (0.5, 0,
    // 0.5), over the green quad at depth 0 it gives (0.5, 0.5, 0).
    Square({0, 0, -1}, Color(1, 0, 0, 0.5f));
    Square({1, 0, 1}, kBlue);
    // The sorting order outranks depth, so this far square covers the nearer blue one. In the pair
    // below, both are equal and the one made later wins.
    Square({0, 3, 9}, kRed).setSortingOrder(1);
    Square({0, 3, 0}, kBlue);
    Square({0, -3, 0}, kRed);
    Square({0, -3, 0}, kBlue);
    driver().SetDrawing(true);
    PropertyBlock block;
    block.SetColor(kPropertyColor, kGreen);
    Graphics::DrawMesh(quad(), Placed({1, 0.5f}), 0.0f, Assets::Get<Material>("Flat"), 0, &block);
    // The draw above must have taken its values already; if it kept a reference to the block, the
    // quad would turn red.
    block.SetColor(kPropertyColor, kRed);
    Shoot();

    EXPECT_TRUE(Shows({0.7f, -0.5f}, {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Shows({0.7f, 0.5f}, {0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(Shows({1.3f, 0.5f}, kGreen));
    EXPECT_TRUE(Shows({0, 3}, kRed));
    EXPECT_TRUE(Shows({0, -3}, kBlue));

    Shoot();
    EXPECT_TRUE(Shows({1.3f, 0.5f}, kBlue)) << "an immediate draw lasts one frame";
}

TEST_F(DrawingTest, ACameraDrawsOnlyItsLayersAndWhatIsInView) {
    Square({0, 0, 0}, kRed).object().setLayer(Layers::FromName("Hidden"));
    Square({20, 0, 0}, kGreen);
    camera().setCullingMask(~LayerMask::Of("Hidden"));
    camera().setBackgroundColor(kBlue);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kBlue));
    // Neither square may reach the GPU: one is on a layer the camera leaves out, the other is out
    // of view.
    EXPECT_EQ(Graphics::Statistics().triangles, 0);

    camera().transform().setPosition(Vec2(15.5f, 4));
    Shoot();
    // The square lies 4.5 units right of the camera and 4 below. Those distances match half the
    // side less 10 and less 20 pixels, so a unit is 20 pixels and the view is 10 units wide.
    EXPECT_EQ(picture().At(kScreenSide - 10, 20), Pixel::From(kGreen));
    EXPECT_NEAR(glm::distance(camera().ScreenToWorldPoint({kScreenSide - 10, 20}), Vec2(20, 0)), 0.0f, 1e-4f);
}

TEST_F(DrawingTest, SpritesOfDifferentPaletteRowsShareOneDrawCall) {
    const auto& theme = Assets::Get<Game::Level::LevelTheme>("RimewaterHardColourBlind");
    theme.ApplyTheme();
    const std::array groups{ThemeGroup::Player, ThemeGroup::DeathWall, ThemeGroup::Bounce};
    for (int i = 0; i < 3; ++i) {
        const ThemeGroup group = groups.at(i);
        SpriteRenderer& byBlock = Square({3 * i - 3, 2, 1}, Color(1));
        byBlock.setMaterial(&Assets::Get<Material>("Themed"));
        // The upper row gets its palette row through the property block, the lower one through the
        // sprite colour. Neither way may split a batch, so two materials make two draw calls.
        theme.ApplyToSpriteRenderer(byBlock, group);
        Square({3 * i - 3, -2, 0}, theme.GetThemeSpriteColor(group))
            .setMaterial(&Assets::Get<Material>("ThemedByColor"));
    }
    Shoot();

    for (int i = 0; i < 3; ++i) {
        const Color highlight = theme.SampleThemeColor(groups.at(i), 1.0f);
        EXPECT_TRUE(Shows({3 * i - 3, 2}, highlight));
        EXPECT_TRUE(Shows({3 * i - 3, -2}, highlight));
    }
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
}

TEST_F(DrawingTest, LayersOfThingsApartShareDrawCallsButWhatOverlapsKeepsItsOrder) {
    Material& other = MaterialOf("Other", R"({"_source": "void main() { fragColor = vColor; }"})");
    float depth = 7.0f;
    // Each green square covers a red one, so the greens cannot go before the reds, but squares at
    // different x do not touch and can be grouped.
    for (const int x : {-3, 0, 3}) {
        Square({x, 0, --depth}, kRed);
        Square({x, 0, --depth}, kGreen).setMaterial(&other);
    }
    // It has the red squares' material but must not join their call, as the green square over the
    // same place would then hide it. That makes the third call.
    Square({3, 0, --depth}, kBlue);
    Shoot();

    EXPECT_TRUE(Shows({-3, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    EXPECT_TRUE(Shows({3, 0}, kBlue));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(DrawingTest, WhatLiesBetweenTheThingsOfOneDrawCallButTouchesNoneOfThemMayShareAnEarlierOne) {
    Material& other = MaterialOf("Other", R"({"_source": "void main() { fragColor = vColor; }"})");
    Square({0, 3, 4}, kGreen).setMaterial(&other);
    Square({-3, 0, 3}, kRed);
    Square({3, 0, 2}, kRed);
    // It lies inside the box around both red squares but touches neither, so it can move up to the
    // first green call. A test against the joint box alone would cost another call.
    Square({0, 0, 1}, kGreen).setMaterial(&other);
    // With the green square out of the way, this one can join the reds and still be painted after
    // the one it covers.
    Square({3, 0, 0}, kBlue);
    Shoot();

    EXPECT_TRUE(Shows({-3, 0}, kRed));
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    EXPECT_TRUE(Shows({3, 0}, kBlue));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
}

TEST_F(DrawingTest, APropertyComesFromTheBlockThenTheMaterialThenTheGlobals) {
    Material& plain = MaterialOf("Glow", R"({"_source": "uniform vec4 _Glow; void main() { fragColor = _Glow; }"})");
    // The clone gets its own value, and the original must stay without one so that the rightmost
    // square falls back to the global.
    const auto green = plain.Clone();
    green->SetColor("_Glow", kGreen);
    Graphics::Globals().SetColor("_Glow", kBlue);
    SpriteRenderer& own = Square({-3, 0, 0}, Color(1));
    own.setMaterial(green.get());
    own.properties().SetColor("_Glow", kRed);
    Square({0, 0, 0}, Color(1)).setMaterial(green.get());
    Square({3, 0, 0}, Color(1)).setMaterial(&plain);
    Shoot();

    EXPECT_TRUE(Shows({-3, 0}, kRed));
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    EXPECT_TRUE(Shows({3, 0}, kBlue));
}

TEST_F(DrawingTest, EachInstanceHasItsOwnPlaceAndValues) {
    const Material& instanced = MaterialOf("Tiles", R"({"_instanced": true, "_source":
        "#ifdef VERTEX\nin vec4 _Color2; void main() { Emit(ToWorld(aPosition)); vColor = _Color2; }\n#else\nvoid main() { fragColor = vColor; }\n#endif"})");
    driver().SetDrawing(true);
    std::vector<Vec4> colors{kRed, kGreen};
    PropertyBlock block;
    block.SetVectorArray("_Color2", colors);
    // The second instance is three times as large, so a hit at 4.2, beyond the reach of a unit
    // quad at 3, proves that it uses its own matrix.
    Graphics::DrawMeshInstanced(quad(), std::array{Placed({-3, 2}), Placed({3, 2}, 3)}, 0, instanced, 0, &block);
    // Joins the call before: its instances come after those, each with its own values.
    std::vector<Vec4> others{kBlue};
    PropertyBlock other;
    other.SetVectorArray("_Color2", others);
    Graphics::DrawMeshInstanced(quad(), std::array{Placed({0, 2}, 0.5f)}, 0, instanced, 0, &other);
    block.SetVectorArray(kPropertyColor, colors);
    Graphics::DrawMeshInstanced(quad(), std::array{Placed({-3, -2}), Placed({3, -2})}, 0, Assets::Get<Material>("Flat"),
                                0, &block);
    // Emptying the list before the shot shows that the values were copied when the draws were
    // issued.
    colors = {};
    Shoot();

    EXPECT_TRUE(Shows({-3, 2}, kRed));
    EXPECT_TRUE(Shows({4.2f, 2}, kGreen));
    EXPECT_TRUE(Shows({0, 2}, kBlue));
    EXPECT_TRUE(Shows({-3, -2}, kRed));
    EXPECT_TRUE(Shows({3, -2}, kGreen));
    // The two instanced calls merge into one, and the Flat one is the second.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
}

TEST_F(DrawingTest, AnOverlayIsPaintedLastInPixelsAndWithinItsClip) {
    class Sheet final : public Renderer {
        bool IsOverlay() const override { return true; }
        void Submit(DrawList& list) override {
            // The clip is a corner and a size in pixels: x runs from 10 to 99 and y from 20 to 49.
            // The quad is larger, so only the clip can bound what is seen.
            list.setClip(Rect{10, 20, 90, 30});
            list.AddQuads(paint(), std::array<Vertex, 4>{{{{0, 0}}, {{200, 0}}, {{200, 200}}, {{0, 200}}}});
        }
    };
    SceneObject::Create("Sheet").AddComponent<Sheet>();
    // Far nearer than other things and filling the screen, yet the overlay must still be on top.
    Square({0, 0, -50}, kRed).transform().setLocalScale(20.0f);
    Shoot();

    for (const Int2& inside : {Int2(10, 20), Int2(99, 49)})
        EXPECT_EQ(picture().At(inside.x, inside.y), Pixel::From(Color(1)));
    for (const Int2& outside : {Int2(9, 20), Int2(10, 19), Int2(100, 49), Int2(99, 50)})
        EXPECT_EQ(picture().At(outside.x, outside.y), Pixel::From(kRed));
}

TEST_F(DrawingTest, LinesTaperAndHaveSmoothEdgesButNoSeams) {
    Spawn(
        R"({"position": [0, 1], "components": {"LineRenderer": {"_material": "Flat", "_startWidth": 2, "_endWidth": 0.2,
        "_startColor": "#ff000080", "_endColor": "#ff000080", "_positions": [[-4, 0], [0, 0], [0, 0], [4, 0]]}}})");
    Shoot();

    // The line is half transparent, so a place painted twice, such as the joint or the repeated
    // point, would be brighter than 0.5.
    for (float x = -3.9f; x < 3.9f; x += 0.05f) ASSERT_TRUE(Shows({x, 1}, {0.5f, 0, 0, 1})) << x;
    // Near the start the line is about 1.89 wide and reaches 0.94 from its middle, so 0.8 is
    // inside. Near the end it is about 0.31 wide, and 0.3 is outside.
    EXPECT_TRUE(Shows({-3.5f, 1.8f}, {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Shows({3.5f, 1.3f}, kNothing));
    std::set<int> shades;
    // The row crosses the slanting edge at a shallow angle. A hard edge would give two shades, the
    // line's and the background's; more of them show that it is smoothed.
    for (float x = -4.0f; x < 4.0f; x += 0.05f) shades.insert(At({x, 1.5f}).r);
    EXPECT_GT(shades.size(), 6U);
}

TEST_F(DrawingTest, SeeThroughShapesThatGoOnFromEachOtherMeetWithoutASeamWhereTheirEdgesAreHard) {
    Mesh square;
    // The left side, from vertex 0 to vertex 1, lies at x = 0, where the line ends.
    square.setVertices(std::vector<Vec2>{{0, -1}, {0, 1}, {4, 1}, {4, -1}});
    square.setTriangles(std::vector{0, 1, 2, 0, 2, 3});
    SceneObject& line = Spawn(
        R"({"position": [0, 1], "components": {"LineRenderer": {"_material": "Flat", "_startWidth": 2, "_endWidth": 2,
        "_startColor": "#ff000080", "_endColor": "#ff000080", "_positions": [[-4, 0], [0, 0]]}}})");
    SceneObject& rest = Spawn(R"({"position": [0, 1], "components": {"MeshRenderer": {"_material": "Flat"}}})");
    rest.RequireComponent<MeshRenderer>().setMesh(&square);
    rest.RequireComponent<MeshRenderer>().properties().SetColor(kPropertyColor, Color(1, 0, 0, 0.5f));
    const auto brightest = [&] {
        Shoot();
        int most = 0;
        for (float x = -1.0f; x < 1.0f; x += 0.01f) most = std::max<int>(most, At({x, 1}).r);
        return most;
    };

    // The red of one layer at half alpha over black, about 128. Anything clearly brighter was
    // painted by both shapes.
    const int alone = RoundToInt(255.0f * 0.5f);
    EXPECT_GT(brightest(), alone + 8) << "where both fade, their rims overlap";
    line.RequireComponent<LineRenderer>().setSoftEnds(false);
    // Names the edge between vertices 0 and 1 as a join, so that it stays hard like the line's
    // end.
    constexpr std::array<std::pair<int, int>, 1> kJoin{{{0, 1}}};
    square.setSeams(kJoin);
    EXPECT_LE(brightest(), alone + 1);
    for (const float x : {-3.0f, 3.0f}) EXPECT_TRUE(Shows({x, 1}, {0.5f, 0, 0, 1}));
}

TEST_F(DrawingTest, ACommandBufferFillsATextureThatCanBeReadSavedAndShown) {
    driver().SetDrawing(true);
    RenderTexture texture(16, 8);
    CommandBuffer buffer;
    buffer.SetRenderTarget(texture);
    buffer.ClearRenderTarget(kBlue);
    // With empty matrices the positions are clip coordinates from -1 to 1, so the quad around
    // (0.5, 0.5) fills just the upper right quarter.
    buffer.SetViewProjectionMatrices({}, {});
    buffer.DrawMesh(quad(), Placed({0.5f, 0.5f}), Assets::Get<Material>("Sprite"));
    buffer.Execute();

    const Bitmap saved = Bitmap::FromPng(texture.ReadPixels().ToPng());
    // Row 0 is the bottom one, so (15, 7) lies in the quad and (15, 0) in the cleared part. Going
    // through PNG and back must not flip it.
    EXPECT_EQ(saved.At(15, 7), Pixel::From(Color(1)));
    EXPECT_EQ(saved.At(15, 0), Pixel::From(kBlue));

    Spawn(R"({"scale": [8, 8], "components": {"MeshRenderer": {"_mesh": "Quad"}}})")
        .RequireComponent<Renderer>()
        .properties()
        .SetTexture(kPropertyMainTexture, &texture);
    Shoot();
    EXPECT_TRUE(Shows({2, 2}, Color(1)));
    EXPECT_TRUE(Shows({2, -2}, kBlue));
}

TEST_F(DrawingTest, ASpriteWaitsForAnAtlasThatComesLate) {
    assets().Add("Sprite", "Waiting", R"({"_atlas": "Late", "_vertices": [[-1, -1], [1, -1], [0, 1]]})");
    std::vector<SpriteAtlas::Callback> requests;
    SpriteAtlas::EventRequested().Add(&camera(), [&](const std::string&, auto answer) { requests.push_back(answer); });
    Square({0, 0, 0}, Color(1)).setSprite(&Assets::Get<Sprite>("Waiting"));
    // Two frames pass without an answer, yet the atlas may be asked for only once.
    Shoot();
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kNothing));
    ASSERT_EQ(requests.size(), 1U);

    SpriteAtlas atlas;
    atlas.setBitmap(Bitmap(1, 1, Pixel::From(kGreen)));
    requests[0](atlas);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kGreen));
}

TEST_F(DrawingTest, BrokenShadersImagesAndMeshesAreNamedOnceAndTheRestIsDrawn) {
    Square({-3, 0, 0}, kRed).setMaterial(&MaterialOf("Typo", R"({"_source": "void main() { oops }"})"));
    Square({3, 0, 0}, kGreen);
    // Half a PNG still has a readable header, so the texture can be made and the failure appears
    // only when the picture is decoded.
    const std::string png = Bitmap(64, 64, kBlack).ToPng();
    assets().AddFile("Cut.png", png.substr(0, png.size() / 2));
    assets().Add("Texture", "Cut", R"({"_file": "Cut.png"})");
    Spawn(R"({"components": {"MeshRenderer": {"_mesh": "Quad"}}})")
        .RequireComponent<Renderer>()
        .properties()
        .SetTexture(kPropertyMainTexture, &Assets::Get<Texture>("Cut"));
    Mesh torn;
    torn.setVertices(quad().vertices());
    // Index 99 points past the quad's few vertices, and drawing must survive that.
    torn.setTriangles(std::array{0, 1, 99});
    Shoot();
    Graphics::DrawMesh(torn, {}, 0, Assets::Get<Material>("Flat"), 0);
    Shoot();

    // Two shots were taken, but each broken asset is reported once, and the mesh adds no entry to
    // the list.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Typo.glsl"), HasSubstr("Cut.png")));
    EXPECT_TRUE(Shows({3, 0}, kGreen));

    assets().AddFile("Text.png", "hello");
    assets().Add("Texture", "Text", R"({"_file": "Text.png"})");
    // A file that is no PNG at all fails as soon as the asset is looked up, and the message names
    // it.
    EXPECT_THAT([] { Assets::Find<Texture>("Text"); }, testing::ThrowsMessage<DataError>(HasSubstr("Text.png")));
}

TEST_F(DrawingTest, GreyArtKeepsItsShadeAndItsAlphaAtEverySize) {
    const Pixel grey{96, 96, 96, 128};
    assets().AddFile("Grey.png", Bitmap(64, 64, grey).ToPng());
    assets().Add("Texture", "Grey", R"({"_file": "Grey.png", "_filter": "Mipmaps"})");
    camera().setBackgroundColor(kBlue);
    // At 20 pixels a unit the quads are 60 and 4 pixels wide, so the 64-pixel texture is read near
    // its full size and from a much smaller level.
    for (const auto& [x, scale] : {std::pair(-2.0f, 3.0f), {2.0f, 0.2f}}) {
        SceneObject& object = Spawn(R"({"components": {"MeshRenderer": {"_mesh": "Quad"}}})");
        object.transform().setPosition({x, 0, 0});
        object.transform().setLocalScale(scale);
        object.RequireComponent<Renderer>().properties().SetTexture(kPropertyMainTexture,
                                                                    &Assets::Get<Texture>("Grey"));
    }
    Shoot();
    // Grey is 96/255 = 0.376 and alpha 128/255 = 0.502, so the art adds 0.189 to each channel. The
    // blue background keeps 1 - 0.502 = 0.498 of itself.
    const Color shown(0.376f * 0.502f, 0.376f * 0.502f, 0.498f + 0.376f * 0.502f, 1);
    EXPECT_TRUE(Shows({-2, 0}, shown)) << "the largest level";
    EXPECT_TRUE(Shows({2, 0}, shown)) << "a smaller level";
}

TEST_F(DrawingTest, AnAlphaOnlyTextureIsBlackWithItsAlphaAndShowsWhatIsWrittenLater) {
    Texture texture(Texture::AlphaOnly{4, 2});
    // Fills the left two of four columns. The rest was never written and must show as fully
    // transparent.
    texture.WriteAlphas({0, 0}, {2, 2}, std::vector<std::uint8_t>(4, 255));
    camera().setBackgroundColor(kBlue);
    SceneObject& object = Spawn(R"({"scale": [4, 2], "components": {"MeshRenderer": {"_mesh": "Quad"}}})");
    object.RequireComponent<Renderer>().properties().SetTexture(kPropertyMainTexture, &texture);
    Shoot();
    EXPECT_TRUE(Shows({-1, 0}, kNothing));
    EXPECT_TRUE(Shows({1, 0}, kBlue));

    // Only the upper row of the right half changes, after the texture has already been drawn once.
    // An alpha of 128 leaves 0.498 of the blue.
    texture.WriteAlphas({2, 1}, {2, 1}, std::vector<std::uint8_t>{128, 128});
    Shoot();
    EXPECT_TRUE(Shows({1, 0.5f}, Color(0, 0, 0.498f, 1)));
    EXPECT_TRUE(Shows({1, -0.5f}, kBlue));
    // Columns 3 and 4 are asked for, but the last one is 3, so the write must be refused.
    EXPECT_THROW(texture.WriteAlphas({3, 0}, {2, 1}, std::vector<std::uint8_t>(2)), Error);
}

TEST_F(DrawingTest, EveryShaderOfTheContentCompiles) {
    driver().SetDrawing(true);
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceDir() / "content")) {
        if (file.path().extension() != ".glsl") continue;
        // Shaders are looked up by file name without folder or extension.
        EXPECT_TRUE(Assets::Get<Shader>(file.path().stem().string()).Use());
        ++count;
    }
    // Guards against a wrong folder, where the loop would find nothing and the test would still
    // pass.
    EXPECT_GT(count, 0);
}

}
}
