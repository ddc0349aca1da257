/*
 * Starts the game's systems once the launch scene runs, and later hands the chosen hero to the
 * run. `OnStarted` initializes the managers one after another, gives several of them the object
 * through which they reach the interface, and then listens for the login result. `SaveGameData`
 * writes hero, pet and health to `GameDataManager`.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/input/Input.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "systems/eggs/OpenEggManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UISkillManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/levels/StoryManager.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/roles/RolePropertyManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/menu/hosts/SystemHosts.h"
#include "ui/menu/login/LoginManager.h"
#include "ui/menu/map/UIBossActionManager.h"
#include "ui/menu/stove/ElectricManager.h"
#include "ui/run/LevelModelInterface.h"
#include "ui/run/offers/UIPushManager.h"

namespace lumenar {

// The managers reached through an `instance` are used untested, so they must exist before this
// runs.
void DataController::OnStarted() {
    engine::Input::SetMultiTouch(false);
    GameDataManager::Initialize();
    PetManager::SharedPetManager()->Initialize(std::make_unique<PetInfImpl>());
    EquipManagerV2::instance->Initialize(std::make_unique<EquipInfImpl>());
    OpenEggManager::Instance().Initialize(std::make_unique<OpenEggInfImpl>());
    RoleManager::instance().Initialize();
    PayConfigManager::Initialize();
    ModelLevelManager::instance()->Initialize();
    ModelLevelUIController::ModelLevelImpl = std::make_unique<LevelModelInterface>();
    VipManager::instance->Initialize();
    // From here on the SDK may open panels through this object; `OnDestroyed` takes the
    // registration back.
    TarnvikManager::instance->RegisterUIInf(this);
    StoryManager::instance->Initialize();
    // The host arrives after `Initialize`, so whatever `VipManager` forwards before this line does
    // nothing or returns null.
    VipManager::instance->SetVipInf(std::make_unique<VipImp>());
    KillBeastManager::instance->SetBeastInf(std::make_unique<BeastImp>());
    RolePropertyManager::instance->Initialize();
    UIPushManager::instance->Initialize();
    ElectricManager::instance->Initialize();
    LoginManager::instance()->Initialize();
    UISkillManager::instance->Iniatialize();
    UIBossActionManager::instance->Initialize();
    TarnvikSDK::OnGotPackageListData.Add([] {});
    // The listener tests its `Ref` first, since a login result can arrive when the controller is
    // gone.
    TarnvikSDK::OnChannelLoginListener.Add([self = Ref(this)](bool isSuccess) {
        if (self) self->OnLogin(isSuccess);
    });
    // The TV manager is removed in other editions.
    if (!IsIPTV() && IptvManager::Instance) IptvManager::Instance->node->Destroy();
    // The flag is static and outlives the controller, so each start sets it again.
    Is_ShowCommentView = true;
}

void DataController::SaveGameData(int roleId) {
    const Item& role = ItemManager::instance->GetItem(roleId);
    GameDataManager::setVal(G_DataType::Role_Id, role.itemId);
    GameDataManager::setVal(G_DataType::Pet_ID, PetManager::SharedPetManager()->m_OnBoatPetId());
    // Health comes from the hero's level, and a run begins with it full: level 3 gives 3 of 3.
    GameDataManager::setVal(G_DataType::Health_Max, role.Level());
    GameDataManager::setVal(G_DataType::Health, role.Level());
    // Told last, when the values above are already in place.
    NXUIInterface::instance->SelectRole(role.itemId);
}

}  // namespace lumenar
