#include "drive/pilot/Steering.h"

#include <array>

#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"

namespace lumenar::drive {
namespace {

using Kind = Sighting::Kind;

constexpr int kLanes = 3, kTicks = 32;
constexpr float kTick = kPlanSeconds / kTicks;
constexpr int kShiftTicks = 5;  ///< a swipe and the lane change
constexpr float kBodyRadius = 0.75f;
constexpr float kJumpHeight = 3.1f;
constexpr float kSlowestClosing = 1;
constexpr float kDrift = 0.6f;  ///< how far off a mover's forecast may be, as a share of its way

// Costs, in coins. All but the last count for every tick.
constexpr float kCrashCost = 1000, kNearMissCost = 30, kGapCost = 8, kFeatCost = 0.1f, kShiftCost = 0.3f;
// Seconds before the contact at which to swipe.
constexpr float kFeatLead = 0.3f, kGapLead = 0.13f;

/// What being in a lane during a tick costs, and what it brings.
struct Cell {
    float risk = 0, gain = 0;
};
using Grid = std::array<std::array<Cell, kLanes>, kTicks>;

float SecondsTo(const Sighting& seen, float offset = 0) { return (seen.ahead + offset) / seen.closingSpeed; }
float SecondsToFront(const Sighting& seen) { return SecondsTo(seen, -seen.halfLength - kBodyRadius); }
float SecondsToBack(const Sighting& seen) { return SecondsTo(seen, seen.halfLength + kBodyRadius); }
int TickAt(float seconds) { return static_cast<int>(std::floor(seconds / kTick)); }

/// The room between it and a hero at `side`, that many seconds from now; negative when they touch.
float Clearance(const Sighting& seen, float side, float seconds) {
    return std::abs(seen.side + seen.sideSpeed * seconds - side) - seen.halfWidth - kBodyRadius;
}

float RiskOf(const Sighting& seen, float side, float seconds) {
    const float clearance = Clearance(seen, side, seconds);
    if (seen.kind == Kind::Gap) return clearance < 0 ? kGapCost : 0;
    if (seen.kind != Kind::Wall) return clearance < 0 ? kFeatCost : 0;
    if (clearance < 0) return kCrashCost;
    const float doubt = std::abs(seen.sideSpeed) * seconds * kDrift;
    return clearance < doubt ? kNearMissCost * (1 - clearance / doubt) : 0;
}

Grid Chart(std::span<const Sighting> sightings, float laneWidth) {
    Grid grid{};
    for (const Sighting& seen : sightings) {
        if (seen.closingSpeed < kSlowestClosing) continue;
        const bool isPrize = seen.kind == Kind::Prize;
        const int first = TickAt(isPrize ? SecondsTo(seen) : SecondsToFront(seen));
        const int last = isPrize ? first : TickAt(SecondsToBack(seen));
        for (int tick = std::max(first, 0); tick <= std::min(last, kTicks - 1); ++tick) {
            for (int lane = 0; lane < kLanes; ++lane) {
                const float side = static_cast<float>(lane - 1) * laneWidth, seconds = static_cast<float>(tick) * kTick;
                if (!isPrize) grid[tick][lane].risk += RiskOf(seen, side, seconds);
                if (isPrize && Clearance(seen, side, seconds) < 0) grid[tick][lane].gain += seen.worth;
            }
        }
    }
    return grid;
}

/// A lane change runs the risks of both lanes, and collects from each for half its time.
float CostOfShift(const Grid& grid, int start, int from, int to) {
    float cost = kShiftCost;
    for (int step = 0; step < kShiftTicks && start + step < kTicks; ++step) {
        const auto& row = grid[start + step];
        if (step < kShiftTicks - 1) cost += row[from].risk;
        cost += row[to].risk - row[step < kShiftTicks / 2 ? from : to].gain;
    }
    return cost;
}

/// -1, 0 or 1 lanes to the right.
int BestShift(const Grid& grid, int ownLane) {
    // A later lane change costs a little more, so that what must be done is done early.
    constexpr float kHaste = 0.002f;
    std::array<std::array<float, kLanes>, kTicks + kShiftTicks> toEnd{};
    int firstShift = 0;
    for (int tick = kTicks - 1; tick >= 0; --tick) {
        for (int lane = 0; lane < kLanes; ++lane) {
            float& best = toEnd[tick][lane] = grid[tick][lane].risk - grid[tick][lane].gain + toEnd[tick + 1][lane];
            for (int to : {lane - 1, lane + 1}) {
                if (to < 0 || to >= kLanes) continue;
                const float cost = CostOfShift(grid, tick, lane, to) + kHaste * static_cast<float>(tick) +
                                   toEnd[tick + kShiftTicks][to];
                if (cost >= best) continue;
                best = cost;
                if (tick == 0 && lane == ownLane) firstShift = to - lane;
            }
        }
    }
    return firstShift;
}

/// The nearest thing in the lane that a jump or a roll must answer now; null for none.
const Sighting* DueFeat(std::span<const Sighting> sightings, float side) {
    const Sighting* due = nullptr;
    for (const Sighting& seen : sightings) {
        // A low wall that could not be dodged, such as a mine that follows the hero, is jumped.
        const bool isTooHigh = seen.kind == Kind::Wall && seen.top > kJumpHeight;
        if (isTooHigh || seen.kind == Kind::Prize || seen.closingSpeed < kSlowestClosing) continue;
        const float seconds = SecondsToFront(seen);
        if (SecondsToBack(seen) < 0 || seconds > (seen.kind == Kind::Gap ? kGapLead : kFeatLead)) continue;
        if (Clearance(seen, side, seconds) < 0 && (!due || seconds < SecondsToFront(*due))) due = &seen;
    }
    return due;
}

bool IsAnswered(const Sighting& feat, const Character& body) {
    if (feat.kind != Kind::RollUnder) return body.isJump || body.isBounce;
    return body.isRollLoop || (body.isRoll && body.rollTime > SecondsToFront(feat));
}

SwipeDir AnswerTo(const Sighting& feat) { return feat.kind == Kind::RollUnder ? SwipeDir::Down : SwipeDir::Up; }

}  // namespace

SwipeDir Steer(const PlayerControl& hero, std::span<const Sighting> sightings) {
    const Character& body = *hero.character;
    if (body.isAutoMove) return SwipeDir::None;
    const auto featIn = [&](int lane) {
        const Sighting* feat = DueFeat(sightings, static_cast<float>(lane) * hero.roadWidth);
        return feat && !IsAnswered(*feat, body) ? AnswerTo(*feat) : SwipeDir::None;
    };
    if (const SwipeDir feat = featIn(body.trackId); feat != SwipeDir::None) return feat;

    const int shift = BestShift(Chart(sightings, hero.roadWidth), body.trackId + 1);
    if (shift == 0) return SwipeDir::None;
    // What waits in the next lane is answered before going there.
    if (const SwipeDir feat = featIn(body.trackId + shift); feat != SwipeDir::None) return feat;
    return shift < 0 ? SwipeDir::Left : SwipeDir::Right;
}

}  // namespace lumenar::drive
