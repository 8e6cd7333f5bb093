#pragma once

#include "engine/graphics/Bitmap.h"

namespace Drive {

class Driver;

/// Climbs the current level and answers a contact sheet of it: a half-size picture for each screenful, in reading
/// order.
Engine::Bitmap Tour(Driver& driver);

}
