/*
 * Formats durations as clock text, cutting fractions off instead of rounding them.
 */
#include "framework/utils/UtilsString.h"

#include <fmt/format.h>
#include <algorithm>

namespace Pelmo::Utils::UtilsString {

std::string FormatTimeMS(int milliseconds) {
    const int seconds = std::max(milliseconds, 0) / 1000;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

// For example, 3723450 ms is 62 minutes, 3 seconds and 450 ms, and reads "02:03:45".
std::string FormatTimeMSY(int milliseconds) {
    return fmt::format("{}:{:02}", FormatTimeMS(milliseconds), std::max(milliseconds, 0) % 1000 / 10);
}

}
