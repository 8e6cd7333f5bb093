#include "engine/platform/Device.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

namespace Engine::Device {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// SDL's own names for its video drivers that show nothing: they draw to memory, or to nowhere at all.
constexpr std::array<std::string_view, 3> kDriversThatShowNothing{"offscreen", "dummy", "evdev"};

/// The video driver that SDL runs, or the one that it starts when asked now; empty when it can start none. SDL reads
/// its variable in its own way (any case, a list tried in order, a driver that declines to start passed over), so only
/// its answer tells which one a player would see.
std::string StartedVideoDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return SDL_GetCurrentVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    std::string name = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return name;
}

/// Such a driver is chosen only where nobody watches (tests, recordings, a server), and a dialog would wait there for a
/// click that never comes. A driver that SDL cannot start says nothing of who watches, so the dialog is still tried.
bool NobodyWatches() {
    return std::ranges::find(kDriversThatShowNothing, StartedVideoDriver()) != kDriversThatShowNothing.end();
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
    if (NobodyWatches()) return;
    const Uint32 kind = isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), nullptr);
}

}
