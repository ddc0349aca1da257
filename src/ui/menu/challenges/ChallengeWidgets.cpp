#include "ui/menu/challenges/ChallengeWidgets.h"

#include "engine/ui/Picture.h"
#include "systems/common/Models.h"
#include "core/log/VelkoLog.h"
#include "engine/render/Display.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<ChItemPref> kRegistered;

constexpr int kFirstWeapon = 850, kFirstDevice = 300;
constexpr float kSnapDistance = 0.01f;

bool IsAmong(int id, int first, int count) { return id >= first && id < first + count; }

template <class Part>
Ref<Part> Display(Ref<Node> model) {
    MoveToInterfaceLayer(model);
    return model ? model->GetInChildren<Part>() : nullptr;
}

}  // namespace

void ChItemPref::Describe(Type<ChItemPref>& type) {
    type.Field("Icon", &ChItemPref::Icon)
        .Field("CountLbl", &ChItemPref::CountLbl);
}

void ChItemPref::Show(const Item& item, bool showCount) {
    ImageUtil::SetSprite(Icon, item.spriteName);
    CountLbl->text = fmt::format("×{}", item.Count());
    CountLbl->node->SetActive(showCount);
}

void ChItemPref::ShowAll(Ref<Node> parent, Ref<Template> cell, const SpecialLevelConfig& challenge, bool showCount) {
    UI_TransformExtension::DeleteAllChild(parent);
    for (const Item& item : challenge.GetExtraRewards()) AddCell<ChItemPref>(parent, cell)->Show(item, showCount);
}

void RewardStands::Clear() const {
    for (const Ref<Node>& stand : {role, weapon, pet, device}) UI_TransformExtension::DeleteAllChild(stand);
}

std::string RewardStands::Place(int itemId) const {
    if (const RoleManager& roles = RoleManager::instance(); IsAmong(itemId, ItemID::Role1, roles.GetRoleCount())) {
        if (const auto hero = Display<UIAnimatorControl>(PlaceModel(roles.GetRoleModelWithWeapon(itemId), role))) hero->PlayIdle(itemId - ItemID::Role1);
        return roles.GetRoleAttrsByItemID(itemId)->QualityImg;
    }
    if (const auto weapons = EquipManagerV2::instance; IsAmong(itemId, kFirstWeapon, weapons->GetEquipCount())) {
        if (const auto model = Display<UIWeaponModelController>(weapons->GetEquipModel(itemId, weapon))) model->SetPars(false);
        return weapons->GetEquipConfig(itemId)->QualityImg;
    }
    if (const auto pets = PetManager::SharedPetManager(); IsAmong(itemId, ItemID::Pet1, pets->GetPetCount())) {
        const Ref<Node> model = PetModelManager::SharedPetModelManager()->GetPetModel(itemId, ModelType::UI);
        if (model) UI_TransformExtension::SetParentAndInit(model, pet);
        if (const auto poses = Display<PetAnimsCtrl>(model)) poses->PlayUISelect(itemId, false);
        return pets->GetPetConfig(itemId)->QualityImg;
    }
    if (const auto devices = DeviceManager::instance; IsAmong(itemId, kFirstDevice, devices->DeviceCount())) {
        MoveToInterfaceLayer(devices->GetDeviceModel(itemId, device));
        return devices->GetDeviceConfig(itemId)->QualityImg;
    }
    VelkoLog::Error(fmt::format("没有[MainRewardId = {}]对应的模型!", itemId));
    return {};
}

float ChallengeProgress(const SpecialLevelConfig& challenge) {
    const int wins = ModelLevelManager::instance()->GetSpeLvCompCount(challenge.ChId);
    // Full once the wins are in, so that a challenge of no wins does not divide by zero.
    return wins >= challenge.ChCount ? 1 : static_cast<float>(wins) / static_cast<float>(challenge.ChCount);
}

void EmptyBar(Ref<engine::Slider> bar, Ref<engine::Label> percent) {
    bar->SetValue(0);
    percent->text = "0%";
}

void FillBar(Ref<engine::Slider> bar, Ref<engine::Label> percent, float target) {
    if (bar->GetValue() == target) return;
    const float value = Lerp(bar->GetValue(), target, Time::Delta());
    bar->SetValue(std::abs(target - value) <= kSnapDistance ? target : value);
    percent->text = fmt::format("{}%", static_cast<int>(bar->GetValue() * 100));
}

}  // namespace lumenar
