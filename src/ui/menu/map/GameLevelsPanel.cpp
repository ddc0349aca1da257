/*
 * Shows the map of levels, keeps it in step with the player's progress, and opens the panels
 * behind its buttons. Show opens the map, RefershNewLevelPage reads the newest level it had drawn
 * before, and TrueRefresh compares that with the newest one now: if they differ the step forward
 * is animated, otherwise the nodes are simply redrawn. lastLevel and the manager's uiShowLevelId
 * hold that memory and are brought up to date together. Step scrolls to lastLevel until the
 * pointer goes down.
 */
#include "ui/menu/map/GameLevelsPanel.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/levels/StoryManager.h"
#include "systems/pets/PetManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RoleUpgradePanel.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/beasts/KillBeastPanel.h"
#include "ui/menu/map/DragPagePanel.h"
#include "ui/menu/map/LevelItem.h"
#include "ui/menu/map/UIBossActionManager.h"
#include "ui/menu/offers/RobotGiftPanel.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"

namespace lumenar {
namespace {

const Register<GameLevelsPanel> kRegistered;

constexpr int kPopUpDepth = 300;
constexpr int kHubPageId = 6;
constexpr int kAwardVideo = -3;
constexpr int kAwardDiamonds = 5, kAwardCoins = 800;
constexpr int kEveryLevel = 1000;
/// A pet, a device and a weapon: whoever owns them all is offered the mech gift twice as often.
constexpr std::array kCollectorItems{31, 304, 854};

int CountOf(int itemId) { return ItemManager::instance->GetItem(itemId).Count(); }
bool Owns(int itemId) { return CountOf(itemId) > 0; }

// Click sound and log together; EnterKillBeast and OpenRobotGift call LogButton alone and so play
// no sound here.
void PressButton(std::string_view button) {
    MusicManager::PlayBtnClick();
    GameLevelsPanel::LogButton(button);
}

bool DrawsMechGift() {
    const int draw = Random::Int(0, 3);
    // Without the ride shard, a draw of 0 offers the gift to anyone, 1 only to an owner of all
    // three items, and 2 to nobody: a chance of one in three, or two in three.
    return !Owns(ItemID::RideShard) && (draw == 0 || (draw == 1 && std::ranges::all_of(kCollectorItems, Owns)));
}

/// The first pet that is not owned, else the first that can still grow, else any.
std::optional<int> PetToRecommend() {
    const PetManager& pets = *PetManager::SharedPetManager();
    if (pets.GetPetCount() == 0) return std::nullopt;
    if (!pets.IsAllPetGot()) return pets.GetLockedIds().front();
    // Pet ids are taken to run without gaps from Pet1; one without a record is passed over.
    for (int id = ItemID::Pet1; id < ItemID::Pet1 + pets.GetPetCount(); ++id) {
        const auto pet = pets.GetPetAttribute(id);
        if (pet && pet->m_EvoLevel < pet->GetMaxEvoLevel()) return id;
    }
    return ItemID::Pet1 + Random::Int(0, pets.GetPetCount());
}

void PayVideoAward(bool isWatched) {
    if (!isWatched) return;
    ItemManager::instance->AddItem(ItemID::Diamond, kAwardDiamonds);
    ItemManager::instance->AddItem(ItemID::Coin, kAwardCoins);
    UIManager::instance->showAlertTip(fmt::format("恭喜获得{}个钻石", kAwardDiamonds));
    UIManager::instance->showAlertTip(fmt::format("恭喜获得{}个金币", kAwardCoins));
}

}  // namespace

void GameLevelsPanel::Describe(Type<GameLevelsPanel>& type) {
    type.Field("newLevels", &GameLevelsPanel::newLevels)
        .Field("specialLevels", &GameLevelsPanel::specialLevels)
        .Field("bossAvatar", &GameLevelsPanel::bossAvatar)
        .Field("pagePanel", &GameLevelsPanel::pagePanel)
        .Field("bossTrans", &GameLevelsPanel::bossTrans)
        .Field("RobotGiftIcon", &GameLevelsPanel::RobotGiftIcon)
        .Field("posY", &GameLevelsPanel::posY)
        .Field("nameText", &GameLevelsPanel::nameText)
        .Field("coinText", &GameLevelsPanel::coinText)
        .Field("diamondText", &GameLevelsPanel::diamondText)
        .Field("showCurLevelSpeed", &GameLevelsPanel::showCurLevelSpeed)
        .Field("getFreeVideoAwardBtn", &GameLevelsPanel::getFreeVideoAwardBtn)
        .Method("OnClose", &GameLevelsPanel::OnClose)
        .Method("OnNextPage", &GameLevelsPanel::OnNextPage)
        .Method("OnPrePage", &GameLevelsPanel::OnPrePage)
        .Method("ShowVip", &GameLevelsPanel::ShowVip)
        .Method("ShowRoleUpPanel", &GameLevelsPanel::ShowRoleUpPanel)
        .Method("ShowPushPetPanel", &GameLevelsPanel::ShowPushPetPanel)
        .Method("ShowPet", &GameLevelsPanel::ShowPet)
        .Method("ShowLotteryPanel", &GameLevelsPanel::ShowLotteryPanel)
        .Method("EnterKillBeast", &GameLevelsPanel::EnterKillBeast)
        .Method("OpenRobotGift", &GameLevelsPanel::OpenRobotGift)
        .Method("OnGetFreeVideoAward", &GameLevelsPanel::OnGetFreeVideoAward)
        .Method("UnLockAllLevel", &GameLevelsPanel::UnLockAllLevel)
        .Method("RefreshPage", &GameLevelsPanel::RefreshPage)
        .Method("ShowStovePanel", &GameLevelsPanel::ShowStovePanel)
        .Method("ShowPkPanel", &GameLevelsPanel::ShowPkPanel);
}

void GameLevelsPanel::OnCreated() {
    levelManager = ModelLevelManager::instance();
    instance = this;
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                     {this, &GameLevelsPanel::OnItemCountChange});
}

// The pair matches the one added in OnCreated; left in place, it would have the dispatcher call a
// destroyed panel.
void GameLevelsPanel::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                        {this, &GameLevelsPanel::OnItemCountChange});
}

void GameLevelsPanel::OnEnabled() {
    defaultButtonIndex = levelManager->CurLevelID();
    IptvPanel::OnEnabled();
}

void GameLevelsPanel::Step() {
    // A press ends the automatic scroll, which stays off until ResetDragPanel starts it again.
    if (engine::Input::PointerWentDown()) isShowCurLevel = false;
    if (!isShowCurLevel || posY.empty()) return;
    // posY holds a height for each level, counted from 1. A level past its end uses the last
    // height, and 0 or less the first.
    const float height = posY[std::clamp(lastLevel, 1, static_cast<int>(posY.size())) - 1];
    const Vec3 position = pagePanel->node->LocalPosition();
    pagePanel->node->SetLocalPosition(Lerp(position, position.WithY(height), showCurLevelSpeed * Time::Delta()));
}

// The panel has to be shown first, since OnCreated is what sets instance. The currency is read at
// each opening because OnItemCountChange skips changes while the map is inactive.
void GameLevelsPanel::Show() {
    UIManager::instance->ShowPanel(PanelNames::GameLevelsPanel(), 0);
    instance->RefershNewLevelPage(true);
    instance->RefreshCurrency();
    instance->ResetDragPanel();
}

void GameLevelsPanel::Hide() { UIManager::instance->HidePanel(PanelNames::GameLevelsPanel()); }

void GameLevelsPanel::LogButton(std::string_view button) { LogSender::SendPageLog(false, "关卡列表界面", button); }

void GameLevelsPanel::RefershNewLevelPage(bool firstIn) {
    // The pages are part of this panel, and so cannot outlive it.
    if (firstIn) pagePanel->pageChangeEvent = [this](int page) { SetCurPage(page); };
    lastLevel = levelManager->uiShowLevelId;
    // Integer division groups the levels from 1 up: with ten to a page, 10 would be on page 1 and
    // 11 on page 2. A level beyond the map stays on the last page. The callback above has to be
    // set by now, because SetPageId calls it.
    pagePanel->SetPageId(std::clamp((lastLevel - 1) / kLevelsPerPage + 1, 1, pagePanel->maxPage));
    TrueRefresh(firstIn);
    RobotGiftIcon->SetActive(!Owns(ItemID::RideShard));
    // On iOS the button is shown in any case; elsewhere it needs both the iOS paths and a result
    // from GetVideoPos.
    getFreeVideoAwardBtn->SetActive(DataController::IsIos() ||
                                    (DataController::TakesIosPaths() && AchievementManager::GetVideoPos(kAwardVideo)));
}

void GameLevelsPanel::TrueRefresh(bool firstIn) {
    if (firstIn) chapterIndex = levelManager->GetNowChapter();
    RefreshSpecialLevel();
    // The map holds the nodes of every chapter, each with its level id: the node of the level cleared since is
    // found by that id, which a place counted from the current chapter's first level would miss past chapter one.
    const Ref<LevelItem> cleared = GetLvelItem(lastLevel);
    // If the map last drew level 4 and the newest is 5, the nodes are drawn as at 4, node 4 is
    // animated, and RefreshLevelButton draws them as at 5 when the tween calls back. Without a
    // node for lastLevel the map is redrawn at once.
    if (cleared && lastLevel != levelManager->lastLevelIndex()) {
        VelkoLog::Error("执行到了新开启关卡的动画逻辑");
        // A map that was made since the run has not been drawn yet.
        DrawNodes(lastLevel);
        cleared->PlayNextLevelTween([this] { RefreshLevelButton(); }, GetLvelItem(lastLevel - 1));
        // Remembered now and not just in the callback, so that a refresh during the tween does not
        // start it again. It must follow the call above, which looks up the preceding node by the
        // old lastLevel.
        RememberNewestLevel();
    } else {
        RefreshLevelButton();
    }
    StoryManager::instance->ShowStoryPanel();
}

void GameLevelsPanel::RefreshLevelButton() {
    DrawNodes(levelManager->lastLevelIndex());
    RememberNewestLevel();
    ShowBossAni();
}

bool GameLevelsPanel::ShowBossAni() {
    // The avatars are rebuilt from nothing; otherwise each redraw would add another set.
    UI_TransformExtension::DeleteAllChild(bossTrans);
    const auto steps = UIBossActionManager::instance->GetBossActions(levelManager->lastLevelIndex());
    for (const levelActionConfig& step : steps) {
        const Ref<LevelItem> place = GetLvelItem(step.positionId);
        if (!place) continue;
        std::vector<Vec2> path;
        // The path stays empty unless the step is a move. From position 3 to target 5 it collects
        // nodes 3, 4 and 5, leaving out ids that have no node; a target below the start gives no
        // points.
        for (int id = step.positionId; step.acType == UIBossActionType::move && id <= step.targetId; ++id) {
            if (const Ref<LevelItem> stop = GetLvelItem(id)) path.push_back(stop->node->LocalPosition().XY());
        }
        const Ref<Node> avatar = UI_TransformExtension::AddChild(bossTrans, bossAvatar);
        avatar->SetLocalPosition(place->node->LocalPosition().WithZ(0));
        avatar->SetName(fmt::format("boss{}", step.boosId));
        avatar->Get<UIBossAvatarItem>()->RefreshBossAni(step, std::move(path));
    }
    // True when there were steps, even if none of them found its node.
    return !steps.empty();
}

void GameLevelsPanel::DrawNodes(int newestLevel) {
    for (std::size_t i = 0; i < newLevels.size(); ++i) {
        newLevels[i]->RefreshLevel(newestLevel);
        // The line leads to the next entry of the list, so newLevels has to be in the order of the
        // path; the last entry has no line to draw.
        if (i + 1 < newLevels.size()) newLevels[i]->RefreshLine(newLevels[i + 1]);
    }
}

void GameLevelsPanel::RememberNewestLevel() {
    lastLevel = levelManager->uiShowLevelId = levelManager->lastLevelIndex();
}

void GameLevelsPanel::RefreshSpecialLevel() {
    // An entry is visible while the state for its ChId is below 1.
    for (const Ref<SpecialLevelItem>& entry : specialLevels)
        entry->node->SetActive(levelManager->GetSpeLvState(entry->ChId) < 1);
}

void GameLevelsPanel::RefreshCurrency() {
    coinText->text = engine::ToText(CountOf(ItemID::Coin));
    diamondText->text = engine::ToText(CountOf(ItemID::Diamond));
}

void GameLevelsPanel::OnItemCountChange(const ItemCountChangeEvent& event) {
    if (node->IsActive() && (event.itemId == ItemID::Coin || event.itemId == ItemID::Diamond)) RefreshCurrency();
}

void GameLevelsPanel::ResetDragPanel() {
    // The map starts at the first height, and from there Step scrolls to that of lastLevel.
    if (!posY.empty()) UI_TransformExtension::setLocalY(pagePanel->node, posY.front());
    isShowCurLevel = true;
}

void GameLevelsPanel::SetCurPage(int pageIndex) {
    curPageIndex = pageIndex;
    nameText->text = fmt::format("地图{}", pageIndex);
}

// Null means that no node has this id. Callers test for it, except that TrueRefresh hands the node
// before lastLevel to the tween as it is, which for the first level may be null.
Ref<LevelItem> GameLevelsPanel::GetLvelItem(int levelId) const {
    const auto found =
        std::ranges::find_if(newLevels, [&](const Ref<LevelItem>& item) { return item->levelId == levelId; });
    return found == newLevels.end() ? nullptr : *found;
}

void GameLevelsPanel::ShowOpenNewLevelEffect(int levelID) {
    if (const Ref<LevelItem> item = GetLvelItem(levelID)) item->ShowOpenNewEffect();
}

void GameLevelsPanel::OnClose() {
    MusicManager::PlayBtnClick();
    Hide();
    // The showroom may be absent; the roles panel and the hub page are opened regardless.
    if (const Ref<DemoSceneManager> showroom = DemoSceneManager::instance) {
        showroom->ShowScCamera();
        showroom->ToggleCameraAni(false, false);
    }
    RolesPanel::Show(GameDataManager::getCurrentRoleId(), true);
    NXUIInterface::instance->UIOpenPageId(kHubPageId);
}

void GameLevelsPanel::OnNextPage() {
    MusicManager::PlayBtnClick();
    pagePanel->OnNextPage();
}

void GameLevelsPanel::OnPrePage() {
    MusicManager::PlayBtnClick();
    pagePanel->OnPrePage();
}

void GameLevelsPanel::ShowVip() {
    PressButton("打开VIP界面按钮");
    VipShowPanel::Show("关卡列表页面");
}

void GameLevelsPanel::ShowRoleUpPanel() {
    PressButton("角色按钮");
    const int roleId = GameDataManager::getCurrentRoleId();
    // Returns before randomTemp changes, so such a press does not count in the alternation.
    // Otherwise the gift is considered on every second press, when randomTemp is 1, and the
    // upgrade panel opens whenever it is not drawn.
    if (DataController::instance->UseValidateUI(false)) return RoleUpgradePanel::Show(roleId);
    if (randomTemp == 1 && DrawsMechGift()) {
        RobotGiftPanel::Show(nullptr, kPopUpDepth);
    } else {
        RoleUpgradePanel::Show(roleId);
    }
    randomTemp = (randomTemp + 1) % 2;
}

void GameLevelsPanel::ShowPushPetPanel() {
    PressButton("宠物按钮");
    ShowPet();
}

void GameLevelsPanel::ShowPet() {
    // Nothing opens when there are no pets at all.
    if (const std::optional<int> pet = PetToRecommend())
        PreviewPanel::Show(*pet, PreviewType::预览宠物, kPopUpDepth, OpenUIFrom::GameLevels, nullptr);
}

void GameLevelsPanel::ShowLotteryPanel() {
    PressButton("打开十连抽界面按钮");
    UIManager::instance->ShowPanel(PanelNames::LotteryPanel, 0);
}

void GameLevelsPanel::EnterKillBeast() {
    LogButton("打怪兽按钮");
    KillBeastPanel::Show(kPopUpDepth);
}

void GameLevelsPanel::OpenRobotGift() {
    LogButton("机甲礼包按钮");
    RobotGiftPanel::Show(nullptr, kPopUpDepth);
}

void GameLevelsPanel::OnGetFreeVideoAward() {
    // The amounts in this text are written out by hand and have to follow kAwardDiamonds and
    // kAwardCoins.
    LogSender::SendPageLog(false, "选人界面", "iOS视频按钮（5钻,800金币）");
    // Item and count are 0 because PayVideoAward adds the diamonds and coins itself, once told
    // that the video was watched.
    IosFreeVideoManager::PlayVideo(kAwardVideo, 0, 0, PayVideoAward);
}

// OnItemCountChange reacts to coins and diamonds alone, so this grant does not make it redraw the
// nodes.
void GameLevelsPanel::UnLockAllLevel() { ItemManager::instance->AddItem(ItemID::GameLevel, kEveryLevel); }

}  // namespace lumenar
