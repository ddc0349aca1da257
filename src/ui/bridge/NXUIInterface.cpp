/*
 * Sets up the one facade object that outlives scene changes, and forwards calls between the
 * interface's panels, the item store and the running game. Creation fills mInf before publishing
 * instance, so whoever finds the facade also finds a game behind it. Hero calls turn short ids
 * into item ids first and keep ownership and level in ItemManager. Menu animations go through
 * named, delayed routines that reach the game through mInf.
 */
#include "ui/bridge/NXUIInterface.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/ui/Pointer.h"
#include "ui/bridge/PanelNames.h"
#include "ui/bridge/TestUIInterface.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<NXUIInterface> kRegistered;

/// Lets a model that was made in this frame start before it is told what to play.
constexpr float kModelDelay = 0.01f;

// The command is taken by value because the coroutine outlives the caller's temporary.
Routine After(float seconds, std::function<void(UIInterface&)> command) {
    co_await Seconds(seconds);
    // mInf is looked up after the wait, so a game swapped in meanwhile gets the command.
    command(*NXUIInterface::instance->mInf);
}

}  // namespace

void NXUIInterface::Describe(Type<NXUIInterface>& type) {
    type.Field("isCameraMove", &NXUIInterface::isCameraMove)
        .Field("isCloseTowerGuid", &NXUIInterface::isCloseTowerGuid)
        .Field("isCloseSkillGuid", &NXUIInterface::isCloseSkillGuid)
        .Field("EquipID", &NXUIInterface::EquipID)
        .Field("itemid", &NXUIInterface::itemid)
        .Field("addCount", &NXUIInterface::addCount)
        .Field("isUseMissile", &NXUIInterface::isUseMissile)
        .Field("textureLabel", &NXUIInterface::textureLabel)
        .Field("critTextureLabel", &NXUIInterface::critTextureLabel)
        .Method("TestAddItem", &NXUIInterface::TestAddItem)
        .Method("PrintId", &NXUIInterface::PrintId);
}

void NXUIInterface::OnCreated() {
    GameDataManager::Initialize();
    mInf = std::make_unique<TestUIInterface>();
    instance = this;
    node->KeepAcrossScenes();
}

bool NXUIInterface::IsTessel() const { return engine::Scenes::CurrentName() != "Menu"; }

void NXUIInterface::OnGameEnd(bool, int) { VelkoLog::Log("OnGameEnd"); }

// "1_3_50_2" becomes page 1, 3 shows, 50 percent, type 2. A piece without exactly four fields is
// logged and kept as zeros; its showCount of 0 makes UIOpenPageId pass over it. A field that is no
// number reads as 0.
std::vector<PushShowPage> NXUIInterface::AnalysePageData(std::string_view text) {
    std::vector<PushShowPage> rules;
    for (const std::string& piece : engine::Split(text, ',')) {
        const std::vector<std::string> fields = engine::Split(piece, '_');
        const auto number = [&](int index) { return engine::ParseInt(fields[index]).value_or(0); };
        if (fields.size() != 4) VelkoLog::Error("显示页面数据格式错误");
        rules.push_back(fields.size() == 4 ? PushShowPage{number(0), number(1), number(2), number(3)} : PushShowPage{});
    }
    return rules;
}

void NXUIInterface::ShowFragGifPanel() {
    VelkoLog::Log("ShowFragGifPanel  ");
    UIManager::instance->ShowPanel(PanelNames::FragGifPanel, 0);
}

int NXUIInterface::GetItemTotalCount() const {
    int total = 0;
    for (const Item* card : ItemManager::instance->getItemsByTag("card")) total += card->Count();
    return total;
}

// Each call adds one to the count, but the level is raised only from below 1, so a hero already
// upgraded keeps his level.
void NXUIInterface::UnlockRole(int roleId, bool) {
    ItemManager& items = *ItemManager::instance;
    roleId = RoleItemId(roleId);
    items.AddItem(roleId, 1);
    if (items.GetItem(roleId).Level() < 1) items.UpgradeItemTo(roleId, 1);
}

void NXUIInterface::UpgradeRole(int roleId) { ItemManager::instance->UpgradeItem(RoleItemId(roleId), 1); }

void NXUIInterface::UpgradeMax(int roleId) {
    ItemManager::instance->UpgradeItemTo(RoleItemId(roleId), GetRoleMaxLevel());
    if (IsTessel()) mInf->createRoadAndRole(true);
}

// A hero still at level 0 is reported as 1, which is why UnlockRole reads the item's own level.
int NXUIInterface::GetRoleLevel(int roleId) const { return std::max(ItemManager::instance->GetItem(RoleItemId(roleId)).Level(), 1); }

bool NXUIInterface::IsPointOnUI() const { return isUseMissile || engine::Pointer::IsOverInterface(); }

int NXUIInterface::GetTopDepth() const { return UIManager::instance->GetTopPanelZ(); }

void NXUIInterface::PlayPlayerAni() {
    // Stopping the pending routine of this name first leaves one animation waiting after quick
    // repeated calls.
    StopRoutine("PlayPlayerAnim");
    StartRoutine("PlayPlayerAnim", After(kModelDelay, [](UIInterface& game) { game.PlayRoleChoiceAnima(Random::Int(1, 3)); }));
}

void NXUIInterface::PlayPetAnim(int petId) {
    StopRoutine("doPlayIdleAni");
    StartRoutine("doPlayIdleAni", After(kModelDelay, [petId](UIInterface& game) { game.PlayChoiceAnima(petId); }));
}

// The routine is returned, not started; running it is up to the caller.
Routine NXUIInterface::PlayNeedPetAnim() { return After(0.1f, &UIInterface::PlayNeedPetAni); }

void NXUIInterface::TestAddItem() { ItemManager::instance->AddItem(itemid, addCount); }

void NXUIInterface::PrintId() { engine::Log::Info(fmt::format("weapon strat Id is   {}equip {}", +ItemID::WeaponStart, 850)); }

}  // namespace lumenar
