/*
 * Rewrites a block of diagnostics on each update while the overlay is open. The version in its
 * last line starts as the built-in one and is replaced when RoutineLoadVersion has read the file,
 * so the text never waits for the request.
 */
#include "views/menu/OverlayDebug.h"

#include "engine/data/FileRequest.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/AssetController.h"

namespace Pelmo::View {

using namespace Engine;

ENGINE_REGISTER(OverlayDebug, "Pelmo.View.OverlayDebug");

void OverlayDebug::OnCreate() {
    _version = PELMO_VERSION;
    StartRoutine(RoutineLoadVersion());
    _buttonClose->onClick.Add(this, [this] { CloseOverlay(this); });
    _toggleGodMode->object().SetActive(false);
    _toggleUnlockAll->object().SetActive(false);
}

Routine OverlayDebug::RoutineLoadVersion() {
    auto request = RequestText(Application::instance().folders().data, "version.txt");
    while (!request.IsDone()) co_await NextFrame();
    // A failed request keeps the built-in version.
    _version = request.Take().value_or(_version);
}

void OverlayDebug::OnUpdate() {
    const Application& application = Application::instance();
    const Model::AssetController& assets = *Model::AssetController::instance();
    // Unscaled, so a pause doesn't distort the rate: 0.02 s gives 50 fps, and a frame time of zero
    // shows 0 instead of dividing by it.
    const float frameTime = Time::unscaledDeltaTime();
    _text->setText(fmt::format(
        "Content bundles: {}\n{} fps ({})\n{}x{}  dpi:{} gamut:sRGB  var:{}\ninstancing:True  gpu:{} ({})\n{}",
        assets.LoadedCount(), frameTime > 0.0f ? RoundToInt(1.0 / frameTime) : 0, application.targetFrameRate(),
        Screen::width(), Screen::height(), application.dpi(), assets.Variant(), Graphics::DeviceName(),
        Graphics::DeviceVersion(), _version));
}

}
