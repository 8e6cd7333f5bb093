/*
 * Composes one picture of a whole climb. While Climb plays the route, a handler on the driver's
 * frame event watches the camera and turns drawing on only for the frames to be kept; these are
 * halved, and Sheet lays them out.
 */
#include "drive/Tour.h"

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "engine/graphics/Graphics.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"

namespace Drive {
namespace {

using Engine::Bitmap;
using Engine::Pixel;

constexpr int kColumns = 7;
constexpr int kGap = 4;
constexpr Pixel kPaper{24, 24, 28, 255};
/// Each picture shows this much of the view anew.
constexpr float kAdvance = 0.8f;

Bitmap Halved(const Bitmap& picture) {
    Bitmap half(picture.width() / 2, picture.height() / 2);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                // The mean of a two by two block. The sum is an int, so four times 255 fits.
                const auto at = [&](int right, int up) { return picture.At(2 * x + right, 2 * y + up).*channel; };
                half.At(x, y).*channel = static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4);
            }
        }
    }
    return half;
}

Bitmap Sheet(const std::vector<Bitmap>& pictures) {
    const int count = static_cast<int>(pictures.size());
    const Engine::Int2 cell(pictures.front().width() + kGap, pictures.front().height() + kGap);
    // Rounds up: 9 pictures need (9 + 6) / 7 = 2 rows. Rows count from the bottom, so picture 0
    // goes to row 1 and picture 8 to row 0.
    const int rows = (count + kColumns - 1) / kColumns;
    Bitmap sheet(std::min(count, kColumns) * cell.x + kGap, rows * cell.y + kGap, kPaper);
    for (int i = 0; i < count; ++i)
        sheet.Paste(kGap + i % kColumns * cell.x, kGap + (rows - 1 - i / kColumns) * cell.y, pictures[size_t(i)]);
    return sheet;
}

}

Bitmap Tour(Driver& driver) {
    const Engine::Handle<Pelmo::Game::CameraController> camera = WaitUntilReady(driver).cameraController();
    const bool wasDrawing = driver.options().draw;
    std::vector<Bitmap> pictures;
    float nextY = -Engine::kMaxFloat;

    const Engine::Object photographer;
    driver.SetDrawing(false);
    driver.EventFrame.Add(&photographer, [&] {
        const Engine::Rect view = camera->worldRect();
        // The call before turned drawing on, so this frame was drawn. For a view 10 high at y 5,
        // the next picture is due at 13.
        if (driver.options().draw) {
            pictures.push_back(Halved(Engine::Graphics::ReadScreen()));
            nextY = view.y + view.height * kAdvance;
        }
        driver.SetDrawing(view.y >= nextY);
    });
    Climb(driver);
    driver.EventFrame.Remove(&photographer);

    // This last shot also ensures that Sheet, which measures its cells by the first picture, has
    // one.
    pictures.push_back(Halved(driver.Shot()));
    driver.SetDrawing(wasDrawing);
    return Sheet(pictures);
}

}
