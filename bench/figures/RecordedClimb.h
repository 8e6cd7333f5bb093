#pragma once

#include <array>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace Pelmo::Bench {

/// Where the finger is in one frame, in pixels.
struct Finger {
    bool down = false;
    Engine::Vec2 position{0.0f};
};

/// A level of the catalogue in the whole application, played frame by frame from recorded touches. `Drive::Climb`
/// itself cannot be timed: its rehearsals copy the process, which slows the frames after them.
class RecordedClimb {
public:
    struct Options {
        std::string level;
        bool draw = false;
        bool sound = false;
        int timesAsTall = 1;  ///< Stacks copies of the level above its exit.
    };

    /// The names of the catalogue's levels, and the touches that take one along its stored route. Call these `Apart`.
    static std::vector<std::array<char, 64>> CampaignLevels();
    static std::vector<Finger> Record(const std::string& level);

    /// Starts the application and goes into the level, up to the frame in which the creature is ready.
    explicit RecordedClimb(const Options& options);

    Drive::Driver& driver() { return _driver; }
    /// Milliseconds of processor time from asking for the level to its first frame of play.
    double loadTime() const { return _loadTime; }
    float height() const;
    bool HasReachedExit() const;

    /// Runs one frame, and waits for its picture.
    void Play(const Finger& finger);

private:
    Drive::Driver _driver;
    double _loadTime = 0.0;
};

}
