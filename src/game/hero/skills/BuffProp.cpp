/*
 * Runs a pickup that switches between ready and taken. OnEnabled shows it in its reward form; a
 * runner without a buff who enters the trigger gets marked through SetBuffProp and the prop hides;
 * Step then counts up to autoCreateTime and shows the plain model. isTriggerd separates the two
 * states: the trigger acts only while it is false, Step only while it is true. Serialize and
 * DeSerialize carry the placement and the buff's values to and from a BuffPropInfo.
 */
#include "game/hero/skills/BuffProp.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/CharacterControl.h"

namespace lumenar {
namespace {

const Register<BaseBuffProp> kRegistered;

// The player must match by tag and by name, so other nodes tagged "Player" do not count; for an
// Npc the tag is enough.
bool IsRunner(const Node& node) { return (node.HasTag("Player") && node.Name() == "Player") || node.HasTag("Npc"); }

}  // namespace

void BaseBuffProp::Describe(Type<BaseBuffProp>& type) {
    type.Field("type", &BaseBuffProp::type)
        .Field("spawnID", &BaseBuffProp::spawnID)
        .Field("buffKeepDuration", &BaseBuffProp::buffKeepDuration)
        .Field("showRate", &BaseBuffProp::showRate)
        .Field("isShow", &BaseBuffProp::isShow)
        .Field("needhideModel", &BaseBuffProp::needhideModel)
        .Field("rewardItem", &BaseBuffProp::rewardItem)
        .Field("autoCreateTime", &BaseBuffProp::autoCreateTime)
        .Field("isReward", &BaseBuffProp::isReward)
        .Field("rewardRate", &BaseBuffProp::rewardRate)
        .Field("money", &BaseBuffProp::money);
}

void BaseBuffProp::OnEnabled() {
    curReCreateTime = 0;
    Show(true, true);
    // The draw runs from 0 to 99, so a rewardRate of 70 gives true in 70 cases of 100, and 0 never
    // does.
    isRandomRate = Random::Int(0, 100) < rewardRate;
}

// Without a rewardItem the model is shown even when asReward is set, so the prop is not left
// invisible.
void BaseBuffProp::Show(bool isActive, bool asReward) {
    isTriggerd = !isActive;
    if (const auto box = Get<engine::BoxCollider>()) box->SetEnabled(isActive);
    if (needhideModel) needhideModel->SetActive(isActive && !(asReward && rewardItem));
    if (rewardItem) rewardItem->SetActive(isActive && asReward);
}

void BaseBuffProp::OnTriggerEntered(Ref<engine::Collider> other) {
    if (isTriggerd || !IsRunner(*other->node)) return;
    const Ref<CharacterControl> runner = other->Get<CharacterControl>();
    // A runner who already has a buff passes through, and the prop stays for the next one.
    if (!runner || runner->isBuffProp) return;
    runner->SetBuffProp();
    VelkoLog::Log(fmt::format("OnCharacterGotBuff:{}__{}", other->node->Name(), engine::EnumName(type)));
    Show(false, false);
}

void BaseBuffProp::Step() {
    if (!isTriggerd) return;
    curReCreateTime += Time::Delta();
    if (curReCreateTime < autoCreateTime) return;
    curReCreateTime = 0;
    isReward = false;
    Show(true, false);
}

BuffPropInfo BaseBuffProp::Serialize() const {
    BuffPropInfo info;
    info.type = type;
    info.localPosition = node->LocalPosition();
    info.localRotation = node->LocalRotation();
    info.localScale = node->LocalScale();
    info.spawnID = spawnID;
    info.buffKeepDuration = buffKeepDuration;
    info.showRate = showRate;
    info.isShow = isShow;
    if (const auto box = Get<engine::BoxCollider>()) info.colliderSize = box->Size();
    return info;
}

void BaseBuffProp::DeSerialize(const BuffPropInfo& info) {
    node->SetLocalPose(info.localPosition, info.localRotation, info.localScale);
    type = info.type;
    spawnID = info.spawnID;
    buffKeepDuration = info.buffKeepDuration;
    showRate = info.showRate;
    isShow = info.isShow;
    if (const auto box = Get<engine::BoxCollider>()) box->SetSize(info.colliderSize);
    isTriggerd = false;
}

}  // namespace lumenar
