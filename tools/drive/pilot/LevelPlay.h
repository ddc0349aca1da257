#pragma once

namespace lumenar::drive {

class Session;

struct LevelOutcome {
    bool isWon = false;
    int count = 0;  ///< towards the goal
    int hits = 0;
    int seconds = 0;
};

/// Lets the pilot play the run that is on or about to begin, until it ends, the hero dies or time is up. Each hit is
/// printed with its place.
LevelOutcome PlayRun(Session& session);

}  // namespace lumenar::drive
