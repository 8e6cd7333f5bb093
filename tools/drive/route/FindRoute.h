#pragma once

#include <optional>

#include "drive/route/Route.h"

namespace Drive {

class Driver;

struct FindSettings {
    bool quick = false;     ///< Takes any move that lands, and measures no margins.
    bool trace = false;     ///< Logs every rehearsal.
    bool eachMove = false;  ///< Logs the margins of every move it keeps, each measured in full.
    int patience = 500;     ///< Rehearsals without progress before it gives up a collectable, a hint or the level.
    /// Follows this route, where it still works, in place of searching: its margins are measured again on the level
    /// as it stands, and a route that other levels' climbs are timed by keeps its moves.
    std::optional<Route> stored;
};

/// Finds a route from the start of the running level to its exit, through its hints and, in the default challenge, all
/// its collectables. The level itself stays at its start. Throws, saying where it got stuck, when there is none.
Route FindRoute(Driver& driver, const FindSettings& settings = {});

}
