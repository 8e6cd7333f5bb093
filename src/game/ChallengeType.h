#pragma once

#include <boost/describe/enum.hpp>

namespace Pelmo::Game {

/// The rules of a run. In `Nightmare` moving elements go faster and checkpoints are off.
enum class ChallengeType { Default, Time, Nightmare, Bonus };
BOOST_DESCRIBE_ENUM(ChallengeType, Default, Time, Nightmare, Bonus)

}
