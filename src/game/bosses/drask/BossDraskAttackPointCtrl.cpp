/*
 * Maps each attack to the body points it opens, and runs the crosses set on them. The lists are
 * parsed when the component is enabled; an attack number then picks a list, the list's current
 * place gives a set number, and GetSet turns that into points. A cross counts down its own health
 * and reports its break through onBroken, which the boss sets.
 */
#include "game/bosses/drask/BossDraskAttackPointCtrl.h"

#include <cstdlib>

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace lumenar {
namespace {

const Register<BossDraskAttackPointCtrl, BossDraskCross> kRegistered;

constexpr int kAttackKinds = 10;

}  // namespace

std::vector<int> ParseIdList(std::string_view text) {
    std::vector<int> ids;
    // atoi reads up to the first character that is no digit, so "2,x,3a" gives 2, 0 and 3.
    for (const auto& part : engine::Split(text, ',')) ids.push_back(std::atoi(std::string(part).c_str()));
    return ids;
}

void AttackPointData::Describe(Type<AttackPointData>& type) {
    type.Field("trans", &AttackPointData::trans)
        .Field("duration", &AttackPointData::duration)
        .Field("damage", &AttackPointData::damage)
        .Field("totalNum", &AttackPointData::totalNum)
        .Field("destroyNum", &AttackPointData::destroyNum);
}

void BossDraskAttackPointCtrl::Describe(Type<BossDraskAttackPointCtrl>& type) {
    type.Field("attackPointShowGapTime", &BossDraskAttackPointCtrl::attackPointShowGapTime)
        .Field("AttackPointIDs", &BossDraskAttackPointCtrl::AttackPointIDs)
        .Field("AttackPointTRs", &BossDraskAttackPointCtrl::AttackPointTRs);
}

// Enabling starts every list over. There is room for as many lists as there are sets, so with 3
// sets a fourth list is logged and dropped.
void BossDraskAttackPointCtrl::OnEnabled() {
    apIds.assign(AttackPointTRs.size(), {});
    curIds.assign(kAttackKinds, 0);
    for (std::size_t i = 0; i < AttackPointIDs.size(); ++i) {
        if (i < apIds.size()) apIds[i] = ParseIdList(AttackPointIDs[i]);
        else VelkoLog::Log(fmt::format("attack {} has a list but there are only {} sets", i + 1, apIds.size()));
    }
}

int BossDraskAttackPointCtrl::GetTransIDByAttackID(int attackID) {
    if (attackID < 1 || attackID > std::min<int>(kAttackKinds, std::ssize(apIds)) || apIds[attackID - 1].empty()) {
        VelkoLog::Log(fmt::format("attack {} has no attack points", attackID));
        return 0;
    }
    const std::vector<int>& sets = apIds[attackID - 1];
    int& place = curIds[attackID - 1];
    // For the list 2,3,1 successive calls give 2, 3, 1, 1: the place stops at the last entry.
    return sets[place + 1 < std::ssize(sets) ? place++ : place];
}

AttackPointData BossDraskAttackPointCtrl::GetSet(int number) const {
    if (number >= 1 && number <= std::ssize(AttackPointTRs)) return AttackPointTRs[number - 1];
    VelkoLog::Log(fmt::format("there is no attack point set {}", number));
    return {};
}

void BossDraskCross::Describe(Type<BossDraskCross>& type) {
    type.Field("Health", &BossDraskCross::Health)
        .Field("animator", &BossDraskCross::animator)
        .Field("destroyEffect", &BossDraskCross::destroyEffect)
        .Method("OnBulletHurt", &BossDraskCross::OnBulletHurt);
}

void BossDraskCross::OnBulletHurt(float damage) {
    // A hit after the break is ignored, so onBroken is called once at most.
    if (Health <= 0) return;
    Health -= damage;
    if (animator) animator->SetTrigger("HurtTrigger");
    if (Health > 0) return;
    // Put under the cross's parent, or the effect would go with the cross.
    if (destroyEffect) Instantiate(destroyEffect, node->Position(), node->Rotation(), node->Parent());
    node->Destroy();
    if (onBroken) onBroken();
}

void BossDraskCross::LateStep() {
    if (const Ref<engine::Camera> camera = engine::Camera::Main()) node->LookAt(camera->node->Position());
}

}  // namespace lumenar
