/*
 * Turns the SVG icon into a PNG data file in the Convert stage, and adds nothing when the source
 * cannot be claimed.
 */
#include "bake/Baker.h"
#include "bake/Process.h"
#include "engine/graphics/Bitmap.h"
#include "main/ProgramIcon.h"

namespace Bake {
namespace {

namespace Icon = Pelmo::ProgramIcon;

constexpr std::string_view kSource = "icon.svg";

/// Draws the program's icon, which the desktop installs as it is, into the picture that the window shows.
void BakeIcon(Baker& baker) {
    const SourceFile* file = baker.ClaimFile(kSource);
    if (!file) return;
    baker.Try(file->path, [&] {
        const std::string svg = file->Read();
        const std::string side = std::to_string(Icon::kSide);
        // The drawing and the side are both in the key, so a change to either asks for a new
        // rendering.
        std::string png = baker.Cached({"icon 1", svg, side}, [&] {
            return RunProgram({"rsvg-convert", "--width", side, "--height", side}, svg);
        });
        // Measured outside the cached call, so a picture from the cache has to pass the same
        // check.
        const auto [width, height] = Engine::Bitmap::SizeOfPng(png);
        if (width != Icon::kSide || height != Icon::kSide) {
            throw Engine::Error("drawn {} by {} pixels, not {} by {}", width, height, Icon::kSide, Icon::kSide);
        }
        baker.AddDataFile(std::string(Icon::kFile), std::move(png));
    });
}

const Step kStep("icon", Stage::Convert, BakeIcon);

}
}
