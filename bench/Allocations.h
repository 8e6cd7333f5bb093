#pragma once

#include <cstdint>

namespace Pelmo::Bench {

/// How often this thread has called `new`.
std::int64_t AllocationCount();

}
