#pragma once

#include "engine/platform/Application.h"

namespace Pelmo::Fuzz {

/// The save and services folders of an install that has finished some levels and was closed in the middle of another.
Engine::Folders PlayedInstall();

}
