#include "engine/platform/Device.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

namespace Engine::Device {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

constexpr std::array<std::string_view, 2> kDriversThatDrawToMemory{"offscreen", "dummy"};

/// Whether every video driver that the environment or a hint names draws to memory. Such a driver shows a player
/// nothing, so it is chosen only where nobody watches (tests, recordings, a server), and a dialog would wait there
/// for a click that never comes; a display left to the environment, or a real driver named, may have a player.
bool NamesOnlyDriversThatDrawToMemory() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (named == nullptr || *named == '\0') return false;
    for (const auto driver : std::views::split(std::string_view(named), ',')) {
        const std::string_view name(driver.begin(), driver.end());
        if (std::ranges::find(kDriversThatDrawToMemory, name) == kDriversThatDrawToMemory.end()) return false;
    }
    return true;
}

}

std::string PlatformName() {
    return SDL_GetPlatform();
}

std::string Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "Unknown" : model;
}

std::string Locale() {
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return {};
    return locale->country ? std::string(locale->language) + '_' + locale->country : locale->language;
}

std::filesystem::path DataFolder(std::string_view name) {
    const SdlOwned<char> programFolder(SDL_GetBasePath(), SDL_free);
    return (std::filesystem::path(programFolder ? programFolder.get() : ".") / "../share" / name).lexically_normal();
}

std::filesystem::path SaveFolder(std::string_view name) {
    const SdlOwned<char> folder(SDL_GetPrefPath("", std::string(name).c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("There is no folder for saved games: ") + SDL_GetError());
    return folder.get();
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void ShowDialog(const std::string& title, const std::string& text, bool isError) {
    if (NamesOnlyDriversThatDrawToMemory()) return;
    const Uint32 kind = isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), nullptr);
}

}
