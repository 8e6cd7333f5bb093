/*
 * Compares a frame of many small sprites with a bare fill of equally many pixels. The confetti
 * scene builds its objects and draws one frame in its constructor. The second benchmark relies on
 * the GL state which that frame leaves behind, and from then on issues its own draw calls without
 * running the engine.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/LevelTheme.h"

namespace {

using namespace Engine;
using Pelmo::Game::Level::LevelTheme;
using Pelmo::Game::Level::ThemeGroup;

constexpr int kSpriteCount = 2000;
constexpr float kSpriteSize = 0.3f;
constexpr Vec2 kSpread(2.6f, 4.8f);

/// A screen full of small round sprites at all depths and in all palette rows.
class Confetti {
public:
    Confetti() {
        SceneObject::Create("Camera").AddComponent<Camera>();
        const auto& theme = Assets::Get<LevelTheme>("Mossfall");
        theme.ApplyTheme();
        RandomGenerator random;
        for (int i = 0; i < kSpriteCount; ++i) {
            auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
            renderer.setSprite(&Assets::Get<Sprite>("Circle"));
            renderer.setMaterial(&Assets::Get<Material>("Themed"));
            theme.ApplyToSpriteRenderer(renderer, static_cast<ThemeGroup>(i % Pelmo::Game::Level::kThemeGroupCount));
            renderer.transform().setPosition(
                Vec3{random.Range(-kSpread.x, kSpread.x), random.Range(-kSpread.y, kSpread.y), random.Value()});
            renderer.transform().setLocalScale(kSpriteSize);
        }
        // This first frame keeps one-time work out of the timed loops.
        DrawFrame();
    }

    void DrawFrame() {
        _driver.Wait(1);
        glFinish();
    }

private:
    // As a member the driver exists before the constructor's body runs, which creates its objects
    // in the driver's engine.
    Drive::Driver _driver{{.start = Drive::DriverOptions::Start::Content}};
};

void FrameOf2000Sprites(benchmark::State& state) {
    Confetti confetti;
    for ([[maybe_unused]] auto frame : state) confetti.DrawFrame();
    state.counters["draw calls"] = Graphics::Statistics().drawCalls;
}

/// The floor for the frame above: as many pixels, with the same shader and textures, as a few large triangles.
void BareFillOfTheSameArea(benchmark::State& state) {
    const Confetti confetti;
    // Dividing by the world size of a pixel gives the sprite's side in pixels. At 0.01 units a
    // pixel the side is 30, and 2000 squares of 900 pixels fill 3333 rows of a screen 540 wide.
    const float side = kSpriteSize / Camera::main()->view().pixelSize;
    const int rows = RoundToInt(kSpriteCount * side * side / Screen::size().x);

    // The frame has left its program and textures bound; only the corners are new.
    const std::array<Vec2, 3> corners{{{-50, -50}, {50, -50}, {0, 50}}};
    // With no buffer bound, the pointer below is read as an address in memory and not as an offset
    // into a buffer. GL ES allows that only in vertex array 0, and the corners must stay alive
    // until the last draw.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(Shader::kPosition);
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    for ([[maybe_unused]] auto frame : state) {
        // A clear obeys the scissor test, so it would otherwise reach only the box left by the
        // last draw.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // Each pass fills at most one screen. On a screen 960 high, 3333 rows take three full
        // passes and one of 453 rows.
        for (int left = rows; left > 0; left -= Screen::height()) {
            glScissor(0, 0, Screen::width(), std::min(left, Screen::height()));
            glDrawArrays(GL_TRIANGLES, 0, corners.size());
        }
        glFinish();
    }
    state.counters["screens"] = rows / Screen::size().y;
}

BENCHMARK(FrameOf2000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BareFillOfTheSameArea)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}
