#pragma once
#include <string_view>

namespace lumenar::roads {

/// The steps that the compiler adds or checks, by the game's numbers.
enum StepNumber {
    kUseCamera = 2,
    kChangeShooting = 3,
    kStartSpawns = 4,
    kStartWaves = 5,
    kOfferFork = 6,
    kKillTargets = 9,
    kCameraShow = 11,
    kShowPlan = 22,
    kStop = 23,
    kMonsterEvent = 36,
    kSwitchTrack = 41,
};

/// A kind of scripted step as a description writes it.
struct StepKind {
    std::string_view verb;
    int number;
    /// The fields that its arguments fill, in order; "key=value" is one that may be left out.
    std::string_view parameters = "";
};

/// Null for a verb that is no step.
const StepKind* FindStepKind(std::string_view verb);

}  // namespace lumenar::roads
