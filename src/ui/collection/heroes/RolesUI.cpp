/*
 * Shows one hero at a time and keeps the labels, the price and the model on the set in step while
 * the player pages by button, key or swipe. Paging and opening the page both end in TurnTo, which
 * makes SetChoiceRole load the hero into curRoleId, mRole and roleAttr and then refresh everything
 * that reads them. Item events refresh the same parts after a purchase or an upgrade, so the
 * buying code needs no callback. The set is optional: sceneCtrl may be empty, and the page then
 * works without a model. Ways out to the menu, a run or another view hand the hero on through
 * NXUIInterface::SelectRole.
 */
#include "ui/collection/heroes/RolesUI.h"

#include <cmath>

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "systems/common/Holdings.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PayTools.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/StartSceneCtrl.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/map/GameLevelsPanel.h"

namespace lumenar {
namespace {

using engine::Input;

const Register<RolesUI> kRegistered;

constexpr const char* kSetName = "Start";
constexpr float kPagingTime = 1;
constexpr float kChanceToKeepRole = 0.2f;
constexpr std::size_t kGameModeOffset = 10;

bool IsPlainChannel() { return GameDataManager::getCurrentChannel() == GameChannel::纯净包; }

void ShareDifficulty() { GameDataManager::setVal(G_DataType::游戏难度, NXUIInterface::instance->UIGameDifficulty()); }

/// False when the scene has no set.
bool TellSet(std::string_view message) {
    const Ref<Node> set = Node::Find(kSetName);
    if (set) set->Send(message);
    return static_cast<bool>(set);
}

std::string LevelText(const RoleAttr& role, int level) {
    const std::array texts{&role.attr1, &role.attr2, &role.attr3, &role.attr4, &role.attr5};
    // Levels count from 1 and the array from 0: level 1 gives attr1 and level 5 gives attr5, while
    // 0 or 6 gives an empty text, which UpdataLabels takes as having no gains to show.
    return level >= 1 && level <= std::ssize(texts) ? *texts[level - 1] : "";
}

}  // namespace

void RolesTopArea::Describe(Type<RolesTopArea>& type) {
    type.Field("labTitle", &RolesTopArea::labTitle)
        .Field("labCoin", &RolesTopArea::labCoin)
        .Field("labDiamond", &RolesTopArea::labDiamond);
}

void RolesBottomArea::Describe(Type<RolesBottomArea>& type) {
    type.Field("labSkill", &RolesBottomArea::labSkill)
        .Field("labDesc", &RolesBottomArea::labDesc)
        .Field("labLevel", &RolesBottomArea::labLevel);
}

void RolesButtonArea::Describe(Type<RolesButtonArea>& type) {
    type.Field("buttonBuy", &RolesButtonArea::buttonBuy)
        .Field("buttonUpgrade", &RolesButtonArea::buttonUpgrade)
        .Field("rlNums", &RolesButtonArea::rlNums)
        .Field("labNums", &RolesButtonArea::labNums);
}

void RolesUIPayArea::Describe(Type<RolesUIPayArea>& type) {
    type.Field("rlContent", &RolesUIPayArea::rlContent)
        .Field("rlFragment", &RolesUIPayArea::rlFragment)
        .Field("labPrice", &RolesUIPayArea::labPrice)
        .Field("labPriceInFragment", &RolesUIPayArea::labPriceInFragment)
        .Field("spCurrency", &RolesUIPayArea::spCurrency)
        .Field("rlCurrency", &RolesUIPayArea::rlCurrency)
        .Field("labFragment", &RolesUIPayArea::labFragment);
}

void RolesUI::Describe(Type<RolesUI>& type) {
    // "ResetClick" is also the text that BlockPaging hands to CallAfter, so the two must be
    // renamed together.
    type.Field("mRolesUIPayArea", &RolesUI::mRolesUIPayArea)
        .Field("mButtonArea", &RolesUI::mButtonArea)
        .Field("mBottomArea", &RolesUI::mBottomArea)
        .Field("mTopArea", &RolesUI::mTopArea)
        .Field("angleValue", &RolesUI::angleValue)
        .Field("length", &RolesUI::length)
        .Field("isSetRole", &RolesUI::isSetRole)
        .Method("PreBtnClick", &RolesUI::PreBtnClick)
        .Method("NextBtnClick", &RolesUI::NextBtnClick)
        .Method("ResetClick", &RolesUI::ResetClick)
        .Method("OnBuy", &RolesUI::OnBuy)
        .Method("OnUpgrade", &RolesUI::OnUpgrade)
        .Method("OnClose", &RolesUI::OnClose)
        .Method("OnStartGameClick", &RolesUI::OnStartGameClick)
        .Method("EnterActivity", &RolesUI::EnterActivity)
        .Method("OnRide", &RolesUI::OnRide)
        .Method("BackFromeRide", &RolesUI::BackFromeRide)
        .Method("LookOnPet", &RolesUI::LookOnPet)
        .Method("BackFromPet", &RolesUI::BackFromPet);
}

void RolesUI::OnCreated() {
    instance = this;
    RolesNum = NXUIInterface::GetRolesNum();
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &RolesUI::OnRoleUpgradeEvent});
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                     {this, &RolesUI::OnRoleUnlockEvent});
}

void RolesUI::OnDestroyed() {
    // Each removal repeats the tag and the handler pair given in OnCreated. A listener left behind
    // would be called on a panel that no longer exists.
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &RolesUI::OnRoleUpgradeEvent});
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                        {this, &RolesUI::OnRoleUnlockEvent});
}

void RolesUI::Show(int roleId, int depth) {
    UIManager::instance->ShowPanel(Name, depth);
    // OnCreated sets instance, so ShowPanel has to come first: on the first showing it is what
    // creates the panel.
    instance->ShowPage(roleId);
}

void RolesUI::Hide(bool destroy) { UIManager::instance->HidePanel(Name, destroy); }

void RolesUI::ShowPage(int roleId) {
    // A negative id means that the caller leaves the choice open. The hero may be redrawn first,
    // and the selection is then read back, so a draw that changes nothing shows the hero selected
    // before.
    if (roleId < 0) {
        SelectRandomRole();
        roleId = NXUIInterface::instance->GetSelectedRoleId();
    }
    // Looked up again at each showing until it is found, since the set may not be in the scene yet
    // when the page first opens.
    if (!sceneCtrl) {
        if (const Ref<Node> set = Node::Find(kSetName)) sceneCtrl = set->Get<StartSceneCtrl>();
    }
    TurnTo(ItemIdFrom(roleId, ItemID::Role1), true);
    // Otherwise the purse shows the template's figures until the first purchase.
    RefreshCurrency();
}

void RolesUI::RefreshPage(const std::map<std::string, std::string>& values) {
    const auto given = values.find("roleId");
    // With the lock set and nothing to lift it, the arrows and swipes would be dead for as long as the panel lives.
    BlockPaging();
    // A missing or unreadable "roleId" falls back to the first hero, while a readable negative one
    // reaches ShowPage and leaves the choice to it.
    ShowPage(given == values.end() ? ItemID::Role1 : engine::ParseInt(given->second).value_or(ItemID::Role1));
}

void RolesUI::SelectRandomRole() {
    // A draw of 0.2 or less keeps the present selection, and so does the plain channel whatever
    // the draw.
    if (IsPlainChannel() || Random::Float() <= kChanceToKeepRole) return;
    if (ModelLevelManager::instance()->lastLevelIndex() == 1) {
        NXUIInterface::instance->SelectRole(ItemID::Role1);
    } else {
        // Role5 is put forward until the player owns it; after that the choice is drawn at random.
        NXUIInterface::instance->SelectRole(Holdings::Owns(ItemID::Role5) ? Random::Int(0, NXUIInterface::GetRolesNum())
                                                                          : ItemID::Role5);
    }
}

void RolesUI::SetChoiceRole(int roleId) {
    // These three fields must change together and before the calls below, which read them.
    // roleAttr may come back empty, and UpdateRoleAttr then leaves the labels alone.
    curRoleId = roleId;
    mRole = &Holdings::Of(roleId);
    roleAttr = RoleManager::instance().getRoleAttr(roleId);
    PlayRoleMusic();
    UpdateModel();
    // Paging would otherwise leave the name, level and price of the hero shown before.
    UpdateRoleAttr();
}

void RolesUI::BlockPaging() {
    // True means locked: Page drops every request until ResetClick runs, so quick presses are lost
    // rather than queued.
    isClick = true;
    CallAfter("ResetClick", kPagingTime);
}

void RolesUI::Page(bool isNext) {
    if (isClick) return;
    BlockPaging();
    TurnTo(PagedId(curRoleId, ItemID::Role1, RolesNum, isNext), isNext);
}

void RolesUI::TurnTo(int roleId, bool isNext) {
    // The direction is set before SetChoiceRole, because that already calls into the set through
    // UpdateModel.
    if (sceneCtrl) sceneCtrl->isLeftClick = !isNext;
    SetChoiceRole(roleId);
    // The set counts heroes from 0, so Role1 becomes 0 and the id three above it becomes 3. This
    // has to follow SetChoiceRole, which moves curRoleId to the new hero.
    if (sceneCtrl) sceneCtrl->PlayPlayerChoice(curRoleId - ItemID::Role1, isNext);
}

void RolesUI::Step() {
    if (UIManager::instance->GetTopPanel() != node) {
        // A finger that is down while another panel is on top must not page this one. The lock
        // makes FollowSwipe start over once the page is on top again, and the same finger is then
        // ignored because its Began phase has passed.
        lockPos = true;
        return;
    }
    if (Input::WentDown(engine::Key::A)) {
        PreBtnClick();
    } else if (Input::WentDown(engine::Key::D)) {
        NextBtnClick();
    }
    FollowSwipe();
}

void RolesUI::FollowSwipe() {
    // Lifting the finger, or the lock from Step, clears the whole gesture and readies the next
    // one.
    if (Input::TouchCount() == 0 || lockPos) {
        mouse = {};
        _active = true;
        startTouch = lockPos = false;
        return;
    }
    // _active falls after a swipe has been used, so one stroke turns one page however far it runs
    // on.
    if (Input::TouchCount() > 1 || !_active) return;
    const engine::Touch touch = Input::GetTouch(0);
    startTouch |= touch.phase == engine::TouchPhase::Began;
    if (!startTouch) return;
    // A zero vector stands for no start point yet, so the first position seen becomes the start of
    // the stroke.
    if (mouse == Vec2{}) mouse = touch.position;

    const Vec2 travel = touch.position - mouse;
    // The stroke must be long enough sideways and not too steep. If mouseUp is (0, 1), a travel of
    // (-80, 60) has the direction (-0.8, 0.6) and a product of 0.6: it pages when length is at
    // most 80 and angleValue is above 0.6.
    if (std::abs(travel.x) < length || std::abs(Dot(mouseUp, travel.Normalized())) >= angleValue) return;
    Page(travel.x < 0);
    // Set even when Page refused because of the paging lock, so a stroke made too early is spent
    // and the finger has to be lifted.
    _active = false;
}

void RolesUI::PlayRoleMusic() {
    MusicManager::StopUIMusic();
    MusicManager::PlayerRoleSound(curRoleId);
}

void RolesUI::UpdateModel() {
    // The exchange compares and stores in one step, so lastRoleId follows the page even without a
    // set. A repeated hero, as after an upgrade, replays its select pose, and a new one gets its
    // model built unless the camera is moving.
    const bool isOnBoat = std::exchange(lastRoleId, curRoleId) == curRoleId;
    if (!sceneCtrl) return;
    if (isOnBoat) {
        sceneCtrl->PlaySingleSelect();
    } else if (!sceneCtrl->isCameraMove) {
        sceneCtrl->CreateRoles(curRoleId - ItemID::Role1);
    }
}

void RolesUI::UpdateRoleAttr() {
    // This test also covers UpdataLabels, which uses roleAttr without asking. UpdatePayInfo asks
    // for itself because fragment events call it directly.
    if (!roleAttr) return;
    ShowBuyOrUpgradeButton();
    UpdateHearts();
    UpdataLabels();
    UpdateNodes();
    UpdatePayInfo();
}

void RolesUI::ShowBuyOrUpgradeButton() {
    // With a top level of 5 and a hero at level 2 this is 3. At 0 both counters are hidden and the
    // text is not rewritten.
    const int upgradesLeft = RoleManager::GetRoleMaxLevel() - mRole->Level();
    mButtonArea.buttonBuy->node->SetActive(!OwnsRole());
    mButtonArea.buttonUpgrade->node->SetActive(OwnsRole());
    mButtonArea.rlNums->SetActive(upgradesLeft > 0 && !IsPlainChannel());
    mButtonArea.labNums->node->SetActive(upgradesLeft > 0 && OwnsRole());
    if (upgradesLeft > 0) mButtonArea.labNums->SetText(engine::ToText(upgradesLeft));
}

void RolesUI::UpdataLabels() {
    const int level = mRole->Level();
    mTopArea.labTitle->SetText(mRole->name);
    mBottomArea.labSkill->SetText(roleAttr->skill);
    mBottomArea.labLevel->SetText(fmt::format("LV.{}", level));
    if (const std::string gains = LevelText(*roleAttr, level); !gains.empty()) {
        // Only the part before the first comma is shown: "a,b" gives "a". Without a comma find
        // returns npos, and substr then keeps the whole text.
        mBottomArea.labDesc->SetText(gains.substr(0, gains.find(',')));
    } else if (!OwnsRole() || level <= 1) {
        mBottomArea.labDesc->SetText(mRole->description);
    }
}

void RolesUI::UpdatePayInfo() {
    if (!roleAttr) return;
    const RolesUIPayArea& area = mRolesUIPayArea;
    area.rlContent->SetActive(!OwnsRole());
    if (OwnsRole()) return;
    const auto price = PayConfigManager::getPayConfig(roleAttr->unlockPayConfigId);
    if (!price) {
        engine::Log::Warning("获取等级价格配置出错");
        return;
    }

    const bool takesFragments = price->buyInFragmentId >= 1;
    const bool takesCoins = price->priceInCoin > 0;
    // Fragments and currency can be asked for side by side. With neither, the currency row stays
    // visible without its icon, so that it can carry the free text set at the end.
    const bool takesCurrency = takesCoins || price->priceInDiamond > 0;
    area.rlFragment->SetActive(takesFragments);
    area.rlCurrency->SetActive(takesCurrency || !takesFragments);
    area.labFragment->node->SetActive(takesCurrency || !takesFragments);
    // A price in fragments alone hides the currency row and leaves its icon as it was.
    if (takesCurrency || !takesFragments) area.spCurrency->node->SetActive(takesCurrency);
    if (takesFragments) {
        // Reads as owned against needed: 12 fragments held for a price of 30 show "12/30".
        area.labPriceInFragment->SetText(
            fmt::format("{}/{}", Holdings::Of(price->buyInFragmentId).Count(), price->priceInFragment));
    }
    // The icon follows the price, or a price in diamonds would show beside the template's coin.
    if (takesCurrency)
        ImageUtil::SetSprite(area.spCurrency, Holdings::Of(takesCoins ? ItemID::Coin : ItemID::Diamond).spriteName);
    if (takesCurrency) {
        // Coins win when both prices are set: 500 coins and 20 diamonds show as 500, and the icon
        // above is chosen by the same test.
        area.labPrice->SetText(engine::ToText(takesCoins ? price->priceInCoin : price->priceInDiamond));
    } else if (!takesFragments) {
        area.labPrice->SetText("免费购买");
    }
}

void RolesUI::RefreshCurrency() {
    mTopArea.labCoin->SetText(engine::ToText(Holdings::Of(ItemID::Coin).Count()));
    mTopArea.labDiamond->SetText(engine::ToText(Holdings::Of(ItemID::Diamond).Count()));
}

void RolesUI::OnBuy() {
    // Drops the stroke this tap may have begun, so that sliding off the button does not page away
    // from the hero being bought. The page needs no callback below, as OnRoleUnlockEvent refreshes
    // it when the count changes.
    startTouch = false;
    if (roleAttr) PayTools::BuyItem(curRoleId, roleAttr->unlockPayConfigId, 1, PayPos::选人界面, {});
}

void RolesUI::GoMenu() {
    MusicManager::TurnVolumeOn();
    NXUIInterface::instance->SelectRole(curRoleId);
    MusicManager::PauseBGM();
    MusicManager::PlayMenuBGM();
    // Hidden and not destroyed, so the listeners stay attached and sceneCtrl can still be used on
    // the next line.
    Hide(false);
    if (sceneCtrl) sceneCtrl->node->Send("ZoomOut");
}

void RolesUI::OnStartGameClick(Ref<Node> button) {
    const std::string_view name = button->Name();
    // The mode is the number after the first ten characters of the button's name: ten characters
    // and then "2" give 2. The min keeps substr from throwing on a shorter name, which gives 0, as
    // does text that is no number.
    const int mode = engine::ParseInt(name.substr(std::min(kGameModeOffset, name.size()))).value_or(0);
    GameDataManager::SetGameMode(mode);
    ShareDifficulty();
    // The mode is held in two places, here and in GameDataManager, and both must be set before
    // StartGame opens the map.
    NXUIInterface::instance->gameModel = static_cast<GameModel>(mode);
    StartGame();
}

void RolesUI::StartGame() {
    const int runRoleId = isSetRole ? curRoleId : GameDataManager::getCurrentRoleId();
    // An id of 0 means that no hero has been stored yet, and the run then falls back to the first
    // one.
    GameDataManager::setVal(G_DataType::Role_Id, runRoleId == 0 ? ItemID::Role1 : runRoleId);
    GameDataManager::setVal(G_DataType::Pet_ID, PetManager::SharedPetManager()->m_OnBoatPetId());
    // The level of the hero on the page doubles as its hearts: at level 3 the run starts with 3 of
    // 3.
    GameDataManager::setVal(G_DataType::Health_Max, mRole->Level());
    GameDataManager::setVal(G_DataType::Health, mRole->Level());
    ShareDifficulty();
    NXUIInterface::instance->SelectRole(curRoleId);
    NXUIInterface::instance->isTestPet = false;
    GameLevelsPanel::Show();
}

void RolesUI::EnterActivity() {
    ShareDifficulty();
    NXUIInterface::instance->gameModel = GameModel::活动;
    // No hero has the id -1, so the next UpdateModel sees a change and builds the model anew
    // instead of replaying the pose.
    if (NXUIInterface::instance->HasChooseDifficult() && (OwnsRole() || !isSetRole)) lastRoleId = -1;
}

bool RolesUI::LeaveForView(std::string_view message) {
    // The set is told before anything is hidden. Without one there is no other view to go to, so
    // the page stays open and OnRide does not show its panel.
    if (!TellSet(message)) return false;
    NXUIInterface::instance->SelectRole(curRoleId);
    Hide(false);
    return true;
}

void RolesUI::OnRide() {
    if (LeaveForView("LookRide")) UIManager::instance->ShowPanel(PanelNames::RideChoosePanel, 0);
}

void RolesUI::BackFromeRide() {
    if (!TellSet("LookDaverinFromRide")) return;
    UIManager::instance->HidePanel(PanelNames::RideChoosePanel);
    // Goes through UIManager and not through Show, so no hero is passed along here.
    UIManager::instance->ShowPanel(Name, 0);
}

void RolesUI::LookOnPet() { LeaveForView("LookOnPet"); }

void RolesUI::BackFromPet() { TellSet("LookDaverinFromPet"); }

void RolesUI::OnRoleUpgradeEvent(const ItemUpgradeEvent& event) {
    // Other heroes need no refresh now, because SetChoiceRole reads their figures when they are
    // paged to.
    if (event.itemId != curRoleId) return;
    UpdateRoleAttr();
    UpdateModel();
}

void RolesUI::OnRoleUnlockEvent(const ItemCountChangeEvent& event) {
    if (event.itemId == curRoleId) {
        UpdateRoleAttr();
        UpdateModel();
    } else if (event.itemId == ItemID::Diamond || event.itemId == ItemID::Coin) {
        RefreshCurrency();
    } else if (Holdings::Of(event.itemId).tag == "fragment") {
        UpdatePayInfo();
    }
}

}  // namespace lumenar
