/*
 * Spawns a canvas on an opened stage and checks the colours at its points; OpenCanvas has to run
 * first, since Node searches from the canvas it keeps.
 */
#include "support/CanvasStage.h"

namespace Pelmo::Tests {

void CanvasStage::OpenCanvas(const std::string& children) {
    Open();
    _canvas = &Spawn(R"({"components": {"Rect": {}, "Canvas": {}, "MetaballUICanvas": {"_canvas": ".",
        "_materialMetaballs": "MetaballCircle", "_renderTextureName": "_MetaballUITexture", "_clearColor": "#00000000"}},
        "children": {)" +
                     children + "}}");
    Step();
}

Engine::Transform& CanvasStage::Node(std::string_view path) const {
    return *Engine::Handle(_canvas->transform().Find(path));
}

testing::AssertionResult CanvasStage::ShowsAt(float x, float y, const Engine::Color& color) const {
    // The canvas's origin, (0, 0), becomes the viewport's middle, (0.5, 0.5).
    return Shows(camera().ViewportToWorldPoint(Touch(x, y)), color);
}

}
