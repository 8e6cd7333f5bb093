#include "bake/Baker.h"
#include "bake/Process.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/Window.h"

namespace Bake {
namespace {

constexpr std::string_view kSource = "icon.svg";
constexpr const char* kSide = "128";

/// Draws the program's icon, which the desktop installs as it is, into the picture that the window shows.
void BakeIcon(Baker& baker) {
    const SourceFile* file = baker.ClaimFile(kSource);
    if (!file) return;
    baker.Try(file->path, [&] {
        const std::string svg = file->Read();
        std::string png = baker.Cached({"icon 1", svg, kSide}, [&] {
            return RunProgram({"rsvg-convert", "--width", kSide, "--height", kSide}, svg);
        });
        Engine::Bitmap::SizeOfPng(png);
        baker.AddDataFile(std::string(Engine::Window::kIconFile), std::move(png));
    });
}

const Step kStep("icon", Stage::Convert, BakeIcon);

}
}
