#pragma once

#include <string>

/// Durations as the player reads them. Hours are left out, and a negative time reads as zero.
namespace Pelmo::Utils::UtilsString {

/// "02:03"
std::string FormatTimeMS(int milliseconds);
/// "02:03:45", the last being whole hundredths.
std::string FormatTimeMSY(int milliseconds);

}
