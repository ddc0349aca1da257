/*
 * Turns an attack's number into the row of attack points to show next. OnEnabled parses the text
 * lists into apIds and rewinds the cursors; the three getters build on one another, so one call to
 * any of them takes exactly one step.
 */
#include "game/bosses/phase/BossAttackPointCtrl.h"

namespace lumenar {

const Register<BossAttackPointCtrl> kRegistered;

void BossAttackPointData::Describe(Type<BossAttackPointData>& type) {
    type.Field("trans", &BossAttackPointData::trans)
        .Field("duration", &BossAttackPointData::duration)
        .Field("damage", &BossAttackPointData::damage)
        .Field("totalNum", &BossAttackPointData::totalNum)
        .Field("destroyNum", &BossAttackPointData::destroyNum);
}

void BossAttackPointCtrl::Describe(Type<BossAttackPointCtrl>& type) {
    type.Field("attackPointShowGapTime", &BossAttackPointCtrl::attackPointShowGapTime)
        .Field("AttackPointIDs", &BossAttackPointCtrl::AttackPointIDs)
        .Field("AttackPointTRs", &BossAttackPointCtrl::AttackPointTRs);
}

void BossAttackPointCtrl::OnEnabled() {
    // Enabling the boss again starts every attack from its first row.
    curIds = {};
    apIds.clear();
    for (const std::string& list : AttackPointIDs) {
        std::vector<int>& rows = apIds.emplace_back();
        // An unreadable piece becomes row 0, which later yields no data but keeps its turn.
        for (const std::string& row : engine::Split(list, ',')) rows.push_back(engine::ParseInt(row).value_or(0));
    }
}

int BossAttackPointCtrl::GetTransIDByAttackID(int attackID) {
    // An attackID of 0 wraps to a huge unsigned value, so the single upper check below also
    // catches numbers under 1.
    const auto index = static_cast<std::size_t>(attackID - 1);
    if (index >= std::min(apIds.size(), curIds.size()) || apIds[index].empty()) return 0;
    const int row = apIds[index][curIds[index]];
    // A list "3,5" gives 3, then 5 on every later call.
    if (curIds[index] + 1 < std::ssize(apIds[index])) ++curIds[index];
    return row;
}

const BossAttackPointData* BossAttackPointCtrl::GetAttackPointDataByAttackID(int attackID) {
    const int row = GetTransIDByAttackID(attackID);
    return row >= 1 && row <= std::ssize(AttackPointTRs) ? &AttackPointTRs[row - 1] : nullptr;
}

std::vector<Ref<Node>> BossAttackPointCtrl::GetAttackPointTransforms(int attackID) {
    const BossAttackPointData* row = GetAttackPointDataByAttackID(attackID);
    return row ? row->trans : std::vector<Ref<Node>>();
}

}  // namespace lumenar
