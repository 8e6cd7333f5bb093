/*
 * Refuses numbers outside 0 to kLimit, so 4097 throws DataError.
 */
#include "engine/data/Count.h"

#include "engine/data/Json.h"

namespace Engine {

void Count::Read(const Reader& reader) {
    _value = static_cast<int>(reader.AsInteger(0, kLimit));
}

}
