/*
 * Turns a point in time into an id by counting the units since the clock's epoch.
 */
#include "framework/utils/UIDAttribute.h"

#include <fmt/format.h>
#include <cstdint>

namespace Pelmo::UIDAttribute {

std::string Generate(bool getSecondsNotTicks, bool getMillisecondsNotTicks, bool getHexValue,
                     std::chrono::system_clock::time_point now) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto elapsed = now.time_since_epoch();
    // Ticks are cut off, while seconds and milliseconds are rounded to the nearest: 1.6 s gives
    // 16000000 ticks but 2 seconds. Seconds win if both flags are set.
    std::int64_t count = std::chrono::duration_cast<Ticks>(elapsed).count();
    if (getSecondsNotTicks) {
        count = std::chrono::round<std::chrono::seconds>(elapsed).count();
    } else if (getMillisecondsNotTicks) {
        count = std::chrono::round<std::chrono::milliseconds>(elapsed).count();
    }
    return getHexValue ? fmt::format("{:X}", count) : std::to_string(count);
}

}
