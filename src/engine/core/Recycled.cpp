/*
 * Serves the memory of Recycled objects from one pool, or from plain new and delete in sanitized
 * builds.
 */
#include "engine/core/Recycled.h"

#include <memory_resource>

namespace Engine {
namespace {

std::pmr::memory_resource& Pool() {
#ifdef PELMO_SANITIZED
    // Reuse would hide a stale pointer from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed, so late deletes still find it.
    static auto* const pool = new std::pmr::unsynchronized_pool_resource;
    return *pool;
#endif
}

}

void* Recycled::operator new(std::size_t size) {
    return Pool().allocate(size);
}

void Recycled::operator delete(void* memory, std::size_t size) {
    Pool().deallocate(memory, size);
}

}
