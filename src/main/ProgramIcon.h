#pragma once

#include <string_view>

/// The program's icon in the data folder: the baker draws it from the one that the desktop installs, and the window
/// shows it.
namespace Pelmo::ProgramIcon {

inline constexpr std::string_view kFile = "icon.png";
inline constexpr int kSide = 128;  ///< In pixels, of a square.

}
