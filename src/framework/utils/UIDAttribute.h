#pragma once

#include <chrono>
#include <string>

namespace Pelmo::UIDAttribute {

/// An id made of the time since 1970, in seconds, milliseconds or ticks of 100 ns. Elements use (false, true, true).
std::string Generate(bool getSecondsNotTicks, bool getMillisecondsNotTicks, bool getHexValue,
                     std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}
