/*
 * Sets up a small square screen, spawns templates given as JSON and judges pixels of the picture
 * taken last. Open comes first, since it creates the assets that Spawn adds to, and Shoot must
 * come before At or Shows. World points pass through the camera to the screen and are floored to a
 * pixel.
 */
#include "support/Stage.h"

#include "engine/graphics/Screen.h"

using namespace Engine;

namespace Pelmo::Tests {

void Stage::Open(const std::string& children) {
    options.launch.size = Int2(kScreenSide);
    StartContent();
    Screen::setSize(kScreenSide, kScreenSide);
    _assets.emplace();
    // The comma is written only when there are children, as JSON allows none before a closing
    // brace.
    Spawn(R"({"children": {"Camera": {"components": {"Camera": {}}})" + (children.empty() ? "" : "," + children) +
          "}}");
}

SceneObject& Stage::Spawn(std::string json) {
    // The count makes each name new (Staged1, Staged2), so the same JSON can be spawned twice.
    const std::string name = fmt::format("Staged{}", ++_spawnCount);
    assets().Add("Template", name, std::move(json));
    return Instantiate(*assets().Find<Template>(name));
}

Pixel Stage::At(Vec2 worldPoint) const {
    const Vec2 point = camera().WorldToScreenPoint(worldPoint);
    return _picture.At(FloorToInt(point.x), FloorToInt(point.y));
}

testing::AssertionResult PictureShows(const Bitmap& picture, Vec2 screenPoint, const Color& color) {
    const Pixel seen = picture.At(FloorToInt(screenPoint.x), FloorToInt(screenPoint.y));
    const Pixel wanted = Pixel::From(color);
    if (LooksLike(seen, wanted)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(seen) << " is not " << testing::PrintToString(wanted);
}

testing::AssertionResult Stage::Shows(Vec2 worldPoint, const Color& color) const {
    return PictureShows(_picture, camera().WorldToScreenPoint(worldPoint), color);
}

}
