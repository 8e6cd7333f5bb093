#pragma once

#include "engine/data/Json.h"

namespace Drive {

class Driver;

/// What a player could see now: the views, the buttons in reach, the level, the creature and the holds.
Engine::Json Report(const Driver& driver);

}
