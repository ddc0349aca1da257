#include "systems/levels/PhysicalSystem.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/common/SavedTime.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

std::optional<PhysicalSystem> stamina;

int Points() { return Holdings::Of(ItemID::Physical).Count(); }

void SetPoints(int points) {
    if (points != Points()) ItemManager::instance->AddItem(ItemID::Physical, points - Points());
}

}  // namespace

PhysicalSystem& PhysicalSystem::instance() {
    if (!stamina) stamina.emplace().Read();
    return *stamina;
}

void PhysicalSystem::SaveIfInUse() {
    if (stamina) stamina->Save();
}

int PhysicalSystem::getPhysicalPoint() {
    changeThePhysicalMessage();
    return Points();
}

int PhysicalSystem::getPhysicalRecoverRemainTime() {
    changeThePhysicalMessage();
    return remainTime;
}

bool PhysicalSystem::costPhysicalPoint(int value) {
    if (isPermanentPhysical) return true;
    changeThePhysicalMessage();
    if (!ItemManager::instance->UseItem(ItemID::Physical, value)) return false;
    Save();
    return true;
}

void PhysicalSystem::addPhysicalNumber(int value) {
    ItemManager::instance->AddItem(ItemID::Physical, value);
    changeThePhysicalMessage();
}

bool PhysicalSystem::buyPhysicalByPoint(int value) {
    if (isPermanentPhysical) return false;
    addPhysicalNumber(value);
    return true;
}

bool PhysicalSystem::buyPermanent() {
    if (std::exchange(isPermanentPhysical, true)) return false;
    physicalFull();
    Save();
    return true;
}

void PhysicalSystem::physicalFull() {
    remainTime = Recover_Interval;
    Last_Change_Time = ModelLevelUtil::GetNowTime();
    SetPoints(Physical_Limit);
}

void PhysicalSystem::Read() {
    isPermanentPhysical = PlayerUtils::GetInt(Permanent_Physical) == 1;
    if (isPermanentPhysical) return;
    if (PlayerUtils::HasKey(Save_LastChange)) {
        // No countdown that the game saves is longer than one point's: a longer one would hold the stamina back for as
        // long as it says, years when it is damaged.
        remainTime = std::min(PlayerUtils::GetInt(Save_Remain), Recover_Interval);
        Last_Change_Time = SavedTime::ReadTicks(Save_LastChange).value_or(ModelLevelUtil::GetNowTime());
    } else {
        physicalFull();
        Save();
    }
    changeThePhysicalMessage();
}

void PhysicalSystem::Save() const {
    PlayerUtils::Save(Save_Remain, remainTime);
    SavedTime::WriteTicks(Save_LastChange, Last_Change_Time);
    PlayerUtils::Save(Permanent_Physical, isPermanentPhysical ? 1 : 0);
}

void PhysicalSystem::changeThePhysicalMessage() {
    if (isPermanentPhysical) return;
    // The time is taken first, because a listener of the item store may ask for the stamina again.
    const engine::DateTime now = ModelLevelUtil::GetNowTime();
    const std::int64_t elapsed = (now - std::exchange(Last_Change_Time, now)).Ticks() / engine::TimeSpan::kTicksPerSecond;
    Cap();
    if (elapsed < 0) return;
    if (elapsed < remainTime) {
        remainTime -= static_cast<int>(elapsed);
        return;
    }
    const std::int64_t overdue = elapsed - remainTime;
    remainTime = Recover_Interval - static_cast<int>(overdue % Recover_Interval);
    SetPoints(static_cast<int>(std::min<std::int64_t>(Points() + overdue / Recover_Interval + 1, Physical_Limit)));
    Cap();
    // The store keeps the credited points at once; saved with them, the old reference time cannot credit them again
    // after a restart.
    Save();
}

void PhysicalSystem::Cap() {
    if (Points() < Physical_Limit) return;
    remainTime = Recover_Interval;
    SetPoints(Physical_Limit);
}

}  // namespace lumenar
