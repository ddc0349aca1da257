/*
 * Switches between the ordinary and the rainbow road behind a white flash, and picks the rainbow
 * road's map for a theme. Entering and leaving set the shared flags at once, while the ground
 * follows after a delay in ShowWhiteFlash.
 */
#include "game/obstacles/pickups/RainbowManger.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/Healthy.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {

const Register<RainbowManger> kRegistered;

constexpr float kFlashTime = 3;
constexpr float kSwitchDelay = 1;
constexpr float kSafeTimeAfterwards = 5;

}  // namespace

void RainbowManger::Describe(Type<RainbowManger>& type) { type.Field("GoldLevels", &RainbowManger::GoldLevels); }

void RainbowManger::EnterRainbowRoad() {
    // A second flyer during the flight doesn't start another switch.
    if (!isInRainbow) SwitchRoad(true);
}

void RainbowManger::ExitRainbowRoad() {
    if (!isInRainbow) return;
    openSpc = isInRainbow = false;
    // Counted from the exit, not from the switch: one of the five seconds passes before the ground
    // changes, which leaves about four on the ordinary road.
    Healthy::instance->SetInvincible(kSafeTimeAfterwards);
    StartRoutine("ShowWhiteFlash", ShowWhiteFlash());
}

void RainbowManger::SwitchRoad(bool toRainbow) {
    openSpc = isInRainbow = toRainbow;
    StartRoutine("ShowWhiteFlash", ShowWhiteFlash());
}

Routine RainbowManger::ShowWhiteFlash() {
    if (NXUIInterface::instance) NXUIInterface::instance->ShowBlankView(kFlashTime);
    co_await Seconds(kSwitchDelay);
    // The flag is read after the wait, so a change of direction in the meantime decides which road
    // appears.
    GroundManager::Instance()->EnterRainbowRoad(openSpc);
}

std::optional<MapConfig> RainbowManger::GetGoldLevelMapConfig(int sceneID) const {
    if (sceneID >= 1 && sceneID <= std::ssize(GoldLevels)) {
        // Themes count from 1. For "12_3,14_5" one of the two entries is drawn, and "12_3" means
        // piece 12 with plan 3.
        const std::vector<std::string> entries = engine::Split(GoldLevels[sceneID - 1], ',');
        const std::vector<std::string> ids =
            engine::Split(entries[Random::Int(0, static_cast<int>(entries.size()))], '_');
        const std::optional<int> piece = engine::ParseInt(ids[0]);
        const std::optional<int> plan = ids.size() > 1 ? engine::ParseInt(ids[1]) : std::nullopt;
        if (piece && plan)
            return MapConfig{.sceneID = sceneID, .mapID = *piece, .obstacleID = *plan, .decorationID = 1};
    }
    VelkoLog::Error("There is no rainbow road for the theme", sceneID);
    return std::nullopt;
}

}  // namespace lumenar
