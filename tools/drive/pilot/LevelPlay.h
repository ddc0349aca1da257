#pragma once

namespace lumenar::drive {

class Session;

constexpr int kFirstHero = 100;
/// The one whose lamp scans the road, and the cheapest after the first.
constexpr int kSecondHero = 101;

struct LevelOutcome {
    bool isWon = false;
    int count = 0;  ///< towards the goal
    int hits = 0;
    int seconds = 0;
};

/// Lets the pilot play the run that is on or about to begin, until it ends, the hero dies or time is up. Each hit is
/// printed with its place.
LevelOutcome PlayRun(Session& session);
/// Waits until a win has been paid.
int AwaitStars(Session& session, int level);
/// The first hero's level that a player has bought by then.
int HeroLevelAt(int level);

}  // namespace lumenar::drive
