#pragma once

#include <boost/describe/enum.hpp>

namespace Pelmo::Audio {

/// How a theme's music is put together: layers by height, or a bed with phrases that take turns.
enum class MixingType { MusicLayers, RandomFoliage };
BOOST_DESCRIBE_ENUM(MixingType, MusicLayers, RandomFoliage)

}
