#pragma once

#include <boost/describe/enum.hpp>

namespace Pelmo::Audio {

/// How a theme's ambience is mixed in a level.
enum class MixingType { MusicLayers, RandomFoliage };
BOOST_DESCRIBE_ENUM(MixingType, MusicLayers, RandomFoliage)

}
