#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "support/EngineFixture.h"
#include "support/Pixels.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {

/// Passes when the pixel at that point of the screen `LooksLike` the colour.
testing::AssertionResult PictureShows(const Engine::Bitmap& picture, Engine::Vec2 screenPoint,
                                      const Engine::Color& color);

/// A small black screen with the baked content at hand and a camera at "/Camera" that sees from (-5, -5) to (5, 5), for
/// putting up a few objects and looking at the pixels.
class Stage : public Scenario {
protected:
    static constexpr int kScreenSide = 200;
    static constexpr Engine::Pixel kBlack{0, 0, 0, 255};

    /// `children` are the members of a template's "children", to stand beside the camera.
    void Open(const std::string& children = {});
    /// Instantiates a template given as JSON.
    Engine::SceneObject& Spawn(std::string json);
    TextAssets& assets() { return _assets.value(); }
    Engine::Camera& camera() const { return *Engine::Camera::main(); }

    /// Runs a frame and keeps its picture for the questions below.
    void Shoot() { _picture = driver().Shot(); }
    const Engine::Bitmap& picture() const { return _picture; }
    Engine::Pixel At(Engine::Vec2 worldPoint) const;
    /// Passes when the pixel there `LooksLike` the colour.
    testing::AssertionResult Shows(Engine::Vec2 worldPoint, const Engine::Color& color) const;

private:
    std::optional<TextAssets> _assets;
    int _spawnCount = 0;
    Engine::Bitmap _picture;
};

}
