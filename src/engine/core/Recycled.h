#pragma once

#include <cstddef>

namespace Engine {

/// A base for small things that come and go in play. Their memory is reused, so that a steady frame leaves the heap
/// alone. Main thread only.
struct Recycled {
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

}
