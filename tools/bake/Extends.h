#pragma once

namespace Bake {

class Baker;

/// Replaces every "extends" in the baker's assets by what it names. An asset extends one of its own type, and an
/// object inside an asset extends a template. Objects merge key by key, anything else replaces, and null removes.
void ExpandExtends(Baker& baker);

}
