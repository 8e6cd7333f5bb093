#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the machine and its desktop can tell and do. Game code goes through `Application`, which knows whether there
/// is a desktop at all.
namespace Engine::Device {

/// "Linux", "Android", ...
std::string PlatformName();
/// The maker's name for the machine, or "Unknown".
std::string Model();
/// The user's first language as "en", "pt_BR" or "zh_TW"; empty when unknown.
std::string Locale();

/// The read-only data that is installed with the program: ../share/<name> from its own folder.
std::filesystem::path DataFolder(std::string_view name);
/// Where the user's saves belong. Throws when the system has no such place.
std::filesystem::path SaveFolder(std::string_view name);

/// Hands an address to the browser, with no shell between.
bool OpenInBrowser(const std::string& url);
bool SetClipboardText(const std::string& text);
/// Blocks until the user closes the dialog. Does nothing without a display, or where the video driver that SDL starts
/// shows nothing, since nobody would see it there.
void ShowDialog(const std::string& title, const std::string& text, bool isError);

}
