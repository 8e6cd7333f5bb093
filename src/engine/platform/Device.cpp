#include "engine/platform/Device.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace Engine::Device {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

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
    const Uint32 kind = isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), nullptr);
}

}
