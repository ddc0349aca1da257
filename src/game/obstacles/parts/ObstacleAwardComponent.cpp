/*
 * Releases an obstacle's awards, either one by one as their times come or together when a skill
 * clears the obstacle. Both paths share one flag per award, so what one has handled the other
 * skips. Reset must run before each use, as it sizes those flags and removes awards left attached
 * from the last one.
 */
#include "game/obstacles/parts/ObstacleAwardComponent.h"

#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {
namespace {

const Register<ObstacleAwardComponent> kRegistered;

bool HasOwnPlace(const ObstacleAwardClass& award) { return award.type == ObstacleAwardType::手动摆放 && award.createTrans; }

}  // namespace

void ObstacleAwardClass::Describe(Type<ObstacleAwardClass>& type) {
    type.Field("awardTemplate", &ObstacleAwardClass::awardTemplate)
        .Field("type", &ObstacleAwardClass::type)
        .Field("createTime", &ObstacleAwardClass::createTime)
        .Field("createTrans", &ObstacleAwardClass::createTrans)
        .Field("isChild", &ObstacleAwardClass::isChild);
}

void ObstacleAwardComponent::Describe(Type<ObstacleAwardComponent>& type) {
    type.Field("awardClasses", &ObstacleAwardComponent::awardClasses);
}

void ObstacleAwardComponent::Reset(Ref<Node> trans) {
    obstacleTrans = trans ? trans : node;
    // The release loops run over these flags, not over the awards, so nothing is released before
    // the first Reset, and a changed award list needs another one.
    isCreated.assign(awardClasses.size(), false);
    // An obstacle comes back from the pool: an award it still carried from its last use would be there twice.
    for (const Ref<Node>& award : std::exchange(carried, {})) {
        // An award that has since moved out from under this node is no longer part of the obstacle
        // and is left alone.
        if (award && award->IsInside(node)) award->DestroyNow();
    }
}

void ObstacleAwardComponent::UpdateAward(float triggerTime) {
    for (std::size_t i = 0; i < isCreated.size(); ++i) {
        // An award due at 0.5 is skipped at 0.4 and released at 0.6; a late call releases
        // everything that has come due by then.
        if (isCreated[i] || awardClasses[i].createTime > triggerTime) continue;
        isCreated[i] = true;
        Release(awardClasses[i]);
    }
}

void ObstacleAwardComponent::Release(const ObstacleAwardClass& award) {
    if (!award.awardTemplate) return;
    const Ref<Node> home = HasOwnPlace(award) ? award.createTrans : obstacleTrans;
    // The award starts at the obstacle even when it has a place of its own; the message below then
    // sends it there.
    const Ref<Node> made = Instantiate(award.awardTemplate, obstacleTrans->Position(), home->Rotation());
    if (HasOwnPlace(award)) made->Send("MoveTo", home->Position());
    if (!award.isChild) return;
    made->SetParent(home);
    carried.push_back(made);
}

void ObstacleAwardComponent::CreateAwardAfterCleanWithSkill() {
    for (std::size_t i = 0; i < isCreated.size(); ++i) {
        if (isCreated[i]) continue;
        // The flag is set even for awards that are then passed over, so a later UpdateAward
        // releases none of them.
        isCreated[i] = true;
        const ObstacleAwardClass& award = awardClasses[i];
        if (!HasOwnPlace(award) || !award.awardTemplate) continue;
        Instantiate(award.awardTemplate, award.createTrans->Position(), award.createTrans->Rotation());
    }
}

void ObstacleAwardComponent::Serialized(ObstacleComponentFieldInfo& fieldInfo) const {
    fieldInfo.awardPoses = StoredArray<Vec3>::Empty();
    fieldInfo.awardTimes = StoredArray<float>::Empty();
    for (const ObstacleAwardClass& award : awardClasses) {
        // Awards without a place still store a zero, which keeps the positions in step with the
        // award list. Deserialize reads by the same index and ignores the position of such an
        // award.
        fieldInfo.awardPoses.push_back(HasOwnPlace(award) ? award.createTrans->LocalPosition() : Vec3::Zero());
        fieldInfo.awardTimes.push_back(award.createTime);
    }
}

void ObstacleAwardComponent::Deserialize(const ObstacleComponentFieldInfo& fieldInfo) {
    for (std::size_t i = 0; i < awardClasses.size(); ++i) {
        ObstacleAwardClass& award = awardClasses[i];
        // A record shorter than the list leaves the remaining awards with their present values.
        if (HasOwnPlace(award) && i < fieldInfo.awardPoses.size()) award.createTrans->SetLocalPosition(fieldInfo.awardPoses[i]);
        if (i < fieldInfo.awardTimes.size()) award.createTime = fieldInfo.awardTimes[i];
    }
}

}  // namespace lumenar
