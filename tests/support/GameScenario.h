#pragma once

#include "support/MenuScenario.h"

namespace Pelmo::Model::Data {
class ChallengeVO;
}

namespace Pelmo::Tests {

/// The whole application, for tests that go from the map into levels and back.
class GameScenario : public MenuScenario {
protected:
    /// Starts with a save in which the intro and the first `levels` levels are complete, and waits on the map with the
    /// next level's panel open.
    void StartWithCompleted(int levels);
    /// Closes whatever is open on the map, scrolls to the node and taps it.
    void Select(const std::string& node, std::source_location caller = std::source_location::current());
    /// Presses Play, and waits until the creature can jump.
    void Play();
    /// Climbs, skips the swim if that may be done, and waits for the map.
    void Finish();
    /// Waits until the map has finished moving by itself.
    void WaitForMap();

    static const Model::Data::ChallengeVO& Challenge(int level,
                                                     Game::ChallengeType type = Game::ChallengeType::Default);
    static bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
};

}
