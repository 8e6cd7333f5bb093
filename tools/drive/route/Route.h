#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/route/Move.h"
#include "game/ChallengeType.h"

namespace Drive {

using Pelmo::Game::ChallengeType;

/// One move of a stored route, and where it leads.
struct RouteStep {
    Move move() const { return {wait, gesture, angle, strength}; }

    int at = 0;  ///< The frame of the level's clock at which the gesture starts.
    int wait = 0;
    Gesture gesture = Gesture::None;
    float angle = 0.0f;
    float strength = 0.0f;
    Footing lands = Footing::Hold;
    Vec2 on;
    std::vector<std::string> takes;  ///< Collectables, by name.
};
BOOST_DESCRIBE_STRUCT(RouteStep, (), (at, wait, gesture, angle, strength, lands, on, takes))

/// How far off the least forgiving move of a route may be and still land.
struct Margins {
    float angle = 0.0f;     ///< Degrees.
    float strength = 0.0f;  ///< Percent.
    float window = 0.0f;    ///< Seconds.
};
BOOST_DESCRIBE_STRUCT(Margins, (), (angle, strength, window))

/// A way up one level in one challenge, found by playing it.
struct Route {
    /// LEVEL.CHALLENGE.json in the folder.
    static std::filesystem::path PathIn(const std::filesystem::path& folder, const std::string& level,
                                        ChallengeType challenge);
    static Route Load(const std::filesystem::path& path);
    /// A step to a line.
    void Save(const std::filesystem::path& path) const;

    float seconds = 0.0f;  ///< From the first jump to the exit.
    Margins margins;
    std::vector<std::string> faults;  ///< Each move that is unfair to a hand, and each collectable not taken.
    std::vector<RouteStep> steps;
};
BOOST_DESCRIBE_STRUCT(Route, (), (seconds, margins, faults, steps))

/// "default", "time", "nightmare" or "bonus".
std::string_view NameOf(ChallengeType challenge);
/// Throws for any other name.
ChallengeType ChallengeNamed(std::string_view name);

}
