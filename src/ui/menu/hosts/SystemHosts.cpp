/*
 * Answers the progression systems' calls by passing each to the manager or panel that does the
 * work. Skill names and cooldowns go through the NXUI interface, draw sounds through the music
 * manager. For an opened egg it also picks a model and poses it under the caller's container.
 */
#include "ui/menu/hosts/SystemHosts.h"

#include "core/items/ItemManager.h"
#include "systems/equipment/UIArmorManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/beasts/KillBeastPanel.h"

namespace lumenar {
namespace {

struct PrizePose {
    float scale;
    Vec3 degrees;
    Vec3 position;
};
constexpr PrizePose kMechPose{35, {20, -155, 0}, {200, -200, 0}}, kWeaponPose{0.5f, {}, {}};
constexpr int kFirstGrade = 1;
constexpr int kDisguisedWeapon = 851, kDisguise = 856;

// The scale is set again after the parenting, so that the pose's own scale is what remains. A null
// model gives null.
Ref<Node> Stand(Ref<Node> model, const PrizePose& pose, Ref<Node> container) {
    if (!model) return nullptr;
    model->SetLocalScale(Vec3::One() * pose.scale);
    model->SetLocalEuler(pose.degrees);
    model->SetParent(container);
    model->SetLocalPosition(pose.position);
    model->SetLocalScale(Vec3::One() * pose.scale);
    return model;
}

}  // namespace

std::string PetInfImpl::GetSkillName(int skillId) {
    const int itemId = NXUIInterface::instance->mInf->getSkillItemId(skillId);
    // An id below 1 stands for no item, and the name is then empty.
    return itemId < 1 ? "" : ItemManager::instance->GetItem(itemId).name;
}

float PetInfImpl::GetSkillCDTime(int petid, int evoLevel) {
    return NXUIInterface::instance->mInf->GetSkillCDTime(petid, evoLevel);
}

void OpenEggInfImpl::PlayOneShot() { MusicManager::PlayDanChou(); }

void OpenEggInfImpl::PlaySuper() { MusicManager::PlayTenChou(); }

Ref<Node> OpenEggInfImpl::GetShowModel(OpenEggFrom from, int itemId, Ref<Node> container) {
    if (from == OpenEggFrom::炮台) {
        return Stand(UIArmorManager::instance->GetLevelModel(itemId, kFirstGrade), kMechPose, container);
    }
    if (from != OpenEggFrom::装备) return nullptr;
    // Item 851 is shown with the model of 856; other ids keep their own.
    const int weaponId = itemId == kDisguisedWeapon ? kDisguise : itemId;
    return Stand(EquipManagerV2::instance->GetEquipModel(weaponId), kWeaponPose, container);
}

void BeastImp::ShowCoinNumTips(int num, Vec3 fromPos) {
    // Without a beast panel the tip is dropped.
    if (KillBeastPanel::instance) KillBeastPanel::instance->ShowCoinNumTips(num, fromPos);
}

}  // namespace lumenar
