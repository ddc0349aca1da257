/*
 * Holds the table that maps each step verb to the game's number and to the fields its arguments
 * fill, and looks verbs up in it. The trigger builder splits the parameter string at spaces and
 * then at '=': a bare key is required, while a key with a value falls back to that value. For
 * "timeScale timeScaleTime=2" the first must be written and the second is 2 when left out.
 */
#include "road/compiler/Steps.h"

#include <algorithm>

namespace lumenar::roads {
namespace {

// Numbers 15, 18 and 21 do nothing in the game.
constexpr StepKind kStepKinds[] = {
    {"animate", 0, "aniType aniparam=0 aniSecondParam=5"},
    {"animateOthers", 1, "ID aniname aniSecondParam=1000"},
    {"useCamera", kUseCamera, "cameraName"},
    {"changeShooting", kChangeShooting},
    {"startSpawns", kStartSpawns},
    {"startWaves", kStartWaves},
    {"offerFork", kOfferFork},
    {"showTank", 7},
    {"tankAfterwards", 8},
    {"killTargets", kKillTargets, "TargetNum TargetIDs"},
    {"speed", 10, "fixPlayerSpeed"},
    {"cameraShow", kCameraShow, "cameraName"},
    {"fireAfterwards", 12},
    {"fireOn", 13},
    {"handBack", 14},
    {"restoreCamera", 16},
    {"faceBack", 17},
    {"runBack", 19},
    {"slowMotion", 20, "timeScale timeScaleTime=2"},
    {"showPlan", kShowPlan, "obstacleID"},
    {"stop", kStop, "durationTime"},
    {"runForward", 24},
    {"endWaves", 25},
    {"shake", 26, "shakeIntensity=0 shakeTime=0"},
    {"shootOff", 27},
    {"shootOn", 28},
    {"splineTurnOn", 29},
    {"splineTurnOff", 30},
    {"followHero", 31},
    {"fireOff", 32},
    {"zoomOff", 33},
    {"zoomOn", 34},
    {"endLevel", 35},
    {"monsterEvent", kMonsterEvent, "ID aniname"},
    {"shootThroughBareRoad", 37},
    {"shootAtBareRoad", 38},
    {"fadeIn", 39, "durationTime=1 color=#000000 aniSecondParam=0"},
    {"fadeOut", 40, "durationTime=1 color=#000000 aniSecondParam=0"},
    {"switchTrack", kSwitchTrack, "ID"},
    {"skipNextCamera", 42},
    {"blurOn", 43, "aniSecondParam durationTime color=#ffffff"},
    {"blurOff", 44},
    {"clearBehind", 45, "aniSecondParam=90"},
    {"bossWarning", 46},
    {"tutorial", 47, "gesture tutorialTextString tutorialShowTime=2"},
    {"shootTutorial", 48, "shootTutorialStep"},
    {"endTutorial", 49},
    {"log", 50, "aniname cameraName"},
};

}  // namespace

// Searches the table in order by its verb, so verbs must be unique: a second entry of the same
// verb would never be found. The result points into the constant table and stays valid for the
// whole run.
const StepKind* FindStepKind(std::string_view verb) {
    const StepKind* found = std::ranges::find(kStepKinds, verb, &StepKind::verb);
    return found == std::end(kStepKinds) ? nullptr : found;
}

}  // namespace lumenar::roads
