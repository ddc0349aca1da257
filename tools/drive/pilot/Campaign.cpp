// The whole game from an empty save, through the menus.

#include <fmt/core.h>
#include <malloc.h>

#include <functional>
#include <set>
#include <utility>

#include "core/items/ItemManager.h"
#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "drive/pilot/LevelPlay.h"
#include "drive/pilot/Pilot.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/bosses/defense/DefenseTrigger.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/bosses/petboss/PetBossFireCtrl.h"
#include "game/bosses/phase/BossBomb.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/goals/LevelRewardBoxControl.h"
#include "platform/local/LocalCard.h"
#include "systems/beasts/KillBeastManager.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/equipment/WingsManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/levels/Online_Reward_Mananger.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/vip/VipManager.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/lottery/LotteryUI.h"
#include "ui/menu/offers/CommonPushPanel.h"
#include "ui/menu/stove/ElectricManager.h"
#include "ui/menu/unlocks/AchieveItem.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"
#include "ui/run/CommonDefine.h"

namespace lumenar::drive {
namespace {

constexpr float kSecondsBetweenTaps = 1;
constexpr int kMostTaps = 120;  ///< from one level to the next
constexpr int kMostUpgradeTaps = 6;
constexpr int kMostTopPresses = 3;  ///< the lamp's, the wings' and the pet's one-key buttons
constexpr double kBreakSeconds = 25 * 60;  ///< brings back the stamina that a level takes
constexpr double kDaySeconds = 24 * 60 * 60;
constexpr int kFallLevel = 3;  ///< where the beginner falls once, while his gun is out
constexpr int kLostLevel = 25;  ///< the defence, whose ward he once lets fall and plays again
constexpr int kBoxLapseLevel = 2;  ///< the first reward box that he meets, over this finish, he leaves untapped
constexpr int kCallLevel = 7;  ///< where a call takes him away from the game a while into the run
constexpr int kFireLevel = 10;  ///< where the first of the pet boss's fires to roll at him strikes him
constexpr int kStonesLevel = 15;  ///< where Drask's first stones strike him
constexpr int kBombLevel = 20;  ///< where the overseer's first bomb in his lane blows up on him

bool TapFirstOf(Session& session, const std::vector<std::string>& widgets) {
    for (const std::string& widget : widgets) {
        if (const std::optional<Vec2> point = FindTouchPoint(widget)) {
            session.Touch(*point);
            return true;
        }
    }
    return false;
}

/// Closes an offer or a notice. A story has no button, and goes on at a touch.
void Dismiss(Session& session) {
    std::vector<std::string> closers = TappableHandlers();
    std::erase_if(closers, [](const std::string& handler) { return handler.find("Close") == std::string::npos; });
    // The panel in front comes last.
    std::ranges::reverse(closers);
    if (!TapFirstOf(session, closers)) session.Touch(engine::Canvas::ToScreen({}));
}

bool HasRunBegun() {
    const Ref<LevelModelManager> goal = FindInScene<LevelModelManager>();
    return goal && !goal->HasEnded() && Master::IsGameRun();
}

bool IsTimedRewardWaiting() {
    const Ref<Online_Reward_Mananger> rewards = Online_Reward_Mananger::instance;
    return rewards && rewards->GetCanGetReward();
}

/// Takes the map's timed reward when one waits, a tap at a time; true when it tapped. The diamonds leave the coins, and
/// so the hero's levels, as they would be without.
bool TakeTimedReward(Session& session) {
    if (FindTouchPoint("OnlineRewardPanel.OnClose")) {
        return TapFirstOf(session, {IsTimedRewardWaiting() ? "OnlineRewardPanel.OnClaim(1)" : "OnlineRewardPanel.OnClose"});
    }
    return IsTimedRewardWaiting() && TapFirstOf(session, {"GameLevelsPanel/Online"});
}

/// A page of the hub where the hero's gear is got and raised: the hub's button to it, its own to close, and those that
/// spend, in the order that a player presses them.
struct GearPage {
    const char* opener;
    const char* closer;
    std::vector<std::string> buys;
};

const GearPage kGearPages[] = {
    {"RolesPanel.OnDevice", "DemoDevicePanel.OnClose", {"DemoDevicePanel.OnBuyClick", "DemoDevicePanel.OnUpgradeClick"}},
    {"RolesPanel.OnWeapon",
     "DemoWeaponUI.OnClose",
     // The imbue's part slides in over the upgrade's, and stays until the page is left.
     {"DemoWeaponUI.OnBuyClick", "DemoWeaponUI.OnEvoEquip", "DemoWeaponUI.OnUpgradeClick", "DemoWeaponUI.OnOpenImbueUI",
      "DemoWeaponUI.OnImbueClick"}},
    {"RolesPanel.OnWing", "WingsPanel.OnClose", {"WingsPanel.OnBuyClick", "WingsPanel.OnUpgradeClick"}},
    {"RolesPanel.OnPet",
     "PetChooseUI.OnClose",
     {"PetChooseUI.OnUnLockPetClick", "PetChooseUI.OnEvoPet", "PetChooseUI.OnUpgradeClick"}},
    {"RolesPanel.LookArmor",
     "ArmorUpgradePanel.OnClose",
     // Steps and the evolution at the top of a band are paid in coins (the diamonds' short cut: EvolveMechWithDiamonds).
     {"ArmorUpgradePanel.BuyUpgradeCount"}},
};

constexpr int kMostBuysOnAPage = 6;
constexpr int kMostEscapes = 5;
constexpr float kPageSeconds = 1.5f;

int Coins() { return ItemManager::instance->GetItem(ItemID::Coin).Count(); }

bool Owns(int item) { return ItemManager::instance->GetItem(item).Count() > 0; }

/// Whether that widget stands on the screen, to wait for.
auto IsShown(const char* widget) {
    return [widget] { return FindTouchPoint(widget).has_value(); };
}

int PriceInCoins(int payConfigId) {
    const auto price = PayConfigManager::getPayConfig(payConfigId);
    return price ? price->priceInCoin : 0;
}

/// A hero bought from the hub after the second is tried on the levels that follow his purchase, then his main hero
/// comes back.
struct HeroTrial {
    int hero = 0;
    int levelsBegun = 0;
};
HeroTrial trial;
constexpr int kTrialLevels = 1;

/// The hero on trial while he is; otherwise the second hero, once bought; the first before.
int PlayedHero() {
    if (trial.hero != 0 && Owns(trial.hero)) return trial.hero;
    return Owns(kSecondHero) ? kSecondHero : kFirstHero;
}

/// The coins that take a hero from his level to another.
int RaisePrice(int hero, int toLevel) {
    int coins = 0;
    for (int level = ItemManager::instance->GetItem(hero).Level(); level < toLevel; ++level) {
        const auto row = RoleManager::instance().getRoleLevelAttr(hero, level);
        coins += row ? PriceInCoins(row->upgradePayConfigId) : 0;
    }
    return coins;
}

/// The coins that still buy the second hero and make him as strong as the first, unless his one-key offer, which
/// follows the purchase, can be paid in diamonds.
int SecondHeroPrice() {
    const auto role = RoleManager::instance().getRoleAttr(kSecondHero);
    if (!role) return 0;
    const auto oneKey = PayConfigManager::getPayConfig(role->oneKeyUpgradePrice);
    const bool isOneKeyPaid = oneKey && ItemManager::instance->GetItem(ItemID::Diamond).Count() >= oneKey->priceInDiamond;
    const int raise = isOneKeyPaid ? 0 : RaisePrice(kSecondHero, RoleManager::GetRoleMaxLevel());
    return PriceInCoins(role->unlockPayConfigId) + raise;
}

/// Once the first hero is at his top, the coins are saved up for the second, who is bought as soon as they pay for
/// him.
bool IsSavingForSecondHero() {
    return !Owns(kSecondHero) && ItemManager::instance->GetItem(kFirstHero).Level() >= RoleManager::GetRoleMaxLevel();
}

bool IsSecondHeroDue() { return IsSavingForSecondHero() && Coins() >= SecondHeroPrice(); }

bool IsVip() { return VipManager::instance && VipManager::instance->getVipLevel() > 0; }

int VipPrice() { return VipManager::instance ? PriceInCoins(VipManager::instance->GetVipUpgradePrice()) : 0; }

/// Once both heroes are at their top, the coins are saved up for the patron's pass, for its bonus on every run's coins.
bool IsSavingForVip() {
    return VipManager::instance && !IsVip() && Owns(kSecondHero) &&
           ItemManager::instance->GetItem(kSecondHero).Level() >= RoleManager::GetRoleMaxLevel();
}

bool IsVipDue() { return IsSavingForVip() && Coins() >= VipPrice(); }

/// The hub's next hero after the second that is not his: 0 when all are.
int NextHero() {
    for (int hero = kSecondHero + 1; hero < kFirstHero + RoleManager::instance().GetRoleCount(); ++hero) {
        if (!Owns(hero)) return hero;
    }
    return 0;
}

int NextHeroPrice() {
    const int hero = NextHero();
    const auto role = hero ? RoleManager::instance().getRoleAttr(hero) : nullptr;
    return role ? PriceInCoins(role->unlockPayConfigId) : 0;
}

/// The coins that are kept: those of the played hero's next level, as his upgrade button shows them, those of the
/// second hero, or those of the patron's pass; while he tries a new hero, those of the hub's next, for which he
/// goes on saving.
int HeroReserve() {
    if (IsSavingForSecondHero()) return SecondHeroPrice();
    if (IsSavingForVip()) return VipPrice();
    if (trial.hero != 0) return NextHeroPrice();
    const int hero = PlayedHero();
    return RaisePrice(hero, ItemManager::instance->GetItem(hero).Level() + 1);
}

/// With pictures asked for, a frame of the page is one; otherwise it is a plain frame, so that the game goes the same.
void LookAt(Session& session, const std::string& name) {
    if (session.GetOptions().shotsFolder.empty()) return session.Frame();
    session.Shot(session.ShotPath(name));
}

/// He reads a page that has come up (a picture of it, `name`), says what he saw, and closes it by `close`.
void ReadAndClose(Session& session, const std::string& name, std::string_view saw, const std::string& close) {
    session.Wait(kPageSeconds);
    LookAt(session, name);
    fmt::print("{}\n", saw);
    TapFirstOf(session, {close});
    session.Wait(kPageSeconds);
}

/// The first time that a pet of his stands on its page, he holds the page's turn button to look at it all round, once
/// it stands still.
void TurnPetRound(Session& session) {
    static std::set<int> seen;
    constexpr float kLongestPose = 4;
    constexpr float kTurnSeconds = 1.5f;
    const int pet = PetManager::SharedPetManager()->GetSelectedPetId();
    const auto isStill = [] { return DemoSceneManager::instance && DemoSceneManager::instance->canRotatePet(); };
    if (pet == -1 || !seen.insert(pet).second || !session.WaitUntil(isStill, kLongestPose)) return;
    const std::optional<Vec2> button = FindTouchPoint("PetChoosePanel/Turn/Right");
    if (!button) return;
    engine::Input::Push(engine::InputEvent::TouchDown(*button));
    session.Wait(kTurnSeconds);
    LookAt(session, fmt::format("pet-{}-turned", pet));
    engine::Input::Push(engine::InputEvent::TouchUp(*button));
    session.Wait(kPageSeconds);
}

/// Takes the pet that the page shows along; buys it first if it is for sale and the coins are there.
void TakePetAlong(Session& session) {
    if (PetManager::SharedPetManager()->GetSelectedPetId() != -1 || !TapFirstOf(session, {"PetChooseUI.OnBoatClick"}))
        return;
    session.Wait(1);
    if (FindTouchPoint("NoticeUI.OnConfirm")) {
        // Declined, the offer is not asked for again: a second press would only bring it back, and leave it open.
        const bool buys = Coins() >= HeroReserve();
        TapFirstOf(session, {buys ? "NoticeUI.OnConfirm" : "NoticeUI.OnClose"});
        session.Wait(1);
        if (buys && PetManager::SharedPetManager()->GetSelectedPetId() == -1) TapFirstOf(session, {"PetChooseUI.OnBoatClick"});
    }
}

/// Pages the hub to that hero; false if the arrows do not lead to him.
bool TurnTo(Session& session, int hero) {
    const Ref<RolesPanel> hub = RolesPanel::_instance;
    for (int pages = 0; hub && hub->roleId != hero && pages < RoleManager::instance().GetRoleCount(); ++pages) {
        TapFirstOf(session, {"RolesPanel.OnNextClick"});
        session.Wait(kPageSeconds);
    }
    return hub && hub->roleId == hero;
}

/// Opens a gear page from the hub. The hub's links wait for its hero's entrance, and a press before it is lost, so
/// the link is pressed again until the page opens.
bool OpenPage(Session& session, const GearPage& page) {
    constexpr int kMostPresses = 3;
    const auto isOpen = [&] { return FindTouchPoint(page.closer).has_value(); };
    for (int presses = 0; presses < kMostPresses; ++presses) {
        if (!TapFirstOf(session, {page.opener})) return session.WaitUntil(isOpen, kPageSeconds * 2);
        if (session.WaitUntil(isOpen, kPageSeconds * 2)) return true;
    }
    return false;
}

int Diamonds() { return ItemManager::instance->GetItem(ItemID::Diamond).Count(); }

/// Once the second hero is his, the diamonds that waited for his one-key offer take the played hero's weapon to its
/// top imbue at one press.
void ImbueWithDiamonds(Session& session) {
    const Ref<EquipManagerV2> weapons = EquipManagerV2::instance;
    const int weapon = EquipManagerV2::GetEquipidByRole(PlayedHero());
    if (!weapons || !Owns(kSecondHero) || !Owns(weapon) || weapons->IsImbueMax(weapon)) return;
    const auto price = PayConfigManager::getPayConfig(weapons->GetOneKeyImbuePrice(weapon));
    if (!price || Diamonds() < price->priceInDiamond) return;
    if (!FindTouchPoint("DemoWeaponUI.OneKeyImbue")) TapFirstOf(session, {"DemoWeaponUI.OnOpenImbueUI"});
    session.Wait(kPageSeconds);
    if (!TapFirstOf(session, {"DemoWeaponUI.OneKeyImbue"})) return;
    session.WaitUntil([&] {
        if (FindTouchPoint("NoticeUI.OnConfirm")) TapFirstOf(session, {"NoticeUI.OnConfirm"});
        return weapons->IsImbueMax(weapon);
    }, kPageSeconds * 2);
}

/// The first time that his weapon's imbue part stands out on its page, he pages on to the next weapon to see what it
/// is, and back to his own.
void LookAtNextWeapon(Session& session) {
    static bool hasLooked = false;
    const Ref<DemoWeaponUI> page = DemoWeaponUI::instance;
    if (hasLooked || !page || !page->isShowImbueInfo) return;
    hasLooked = true;
    const int own = page->weaponId;
    if (!TapFirstOf(session, {"DemoWeaponUI.OnNextClick"})) return;
    session.Wait(kPageSeconds);
    LookAt(session, fmt::format("weapon-{}-next", own));
    TapFirstOf(session, {"DemoWeaponUI.OnPreClick"});
    session.WaitUntil([&] { return page->weaponId == own; }, kPageSeconds);
    session.Wait(kPageSeconds);
}

/// At the top of its band the mech's evolution waits; when the coins above the reserve do not pay for it, the
/// diamonds' short cut does.
void EvolveMechWithDiamonds(Session& session) {
    const Ref<UIArmorManager> mechs = UIArmorManager::instance;
    const int mech = UIArmorManager::GetArmorIdByRole(PlayedHero());
    if (!mechs || !mechs->IsEvolve(mech) || !mechs->GetCanEvolve(mech)) return;
    const int evolution = mechs->GetEvoLevel(mech);
    if (TapFirstOf(session, {"ArmorUpgradePanel.OnKeyEvoWeapon"}))
        session.WaitUntil([&] { return mechs->GetEvoLevel(mech) != evolution; }, kPageSeconds);
    session.Wait(kPageSeconds);
}

/// Before a piece of gear is his, he touches its skill once on its page to watch what it does on the preview stage, and
/// comes back to the page. `page` is the page's panel; `picture`, when not empty, names the shot of the stage.
void WatchGearSkill(Session& session, int item, std::string_view page, const std::string& picture) {
    static std::set<int> seen;
    constexpr float kDemoSeconds = 2.5f;
    if (Owns(item) || !seen.insert(item).second || !TapFirstOf(session, {fmt::format("{}.OnClickSkill", page)})) return;
    if (!session.WaitUntil([] { return FindTouchPoint("PreviewPanel.OnClose").has_value(); }, kPageSeconds * 2)) return;
    session.Wait(kDemoSeconds);
    if (!picture.empty()) LookAt(session, picture);
    TapFirstOf(session, {"PreviewPanel.OnClose"});
    const std::string close = fmt::format("{}.OnClose", page);
    session.WaitUntil([&] { return FindTouchPoint(close).has_value(); }, kPageSeconds * 2);
}

/// Before a lamp is his, he watches once what its skill does on the preview stage.
void LookAtLampSkill(Session& session) {
    WatchGearSkill(session, DeviceManager::GetDeviceIdByRole(PlayedHero()), "DemoDevicePanel", "");
}

/// Before his weapon is his, he watches once what its skill does on the preview stage.
void LookAtWeaponSkill(Session& session) {
    const int weapon = EquipManagerV2::GetEquipidByRole(PlayedHero());
    WatchGearSkill(session, weapon, "DemoWeaponUI", fmt::format("weapon-{}-skill", weapon));
}

/// The first time that he opens the page of a hero's mech, he looks at its preview, which sets it beside what its next
/// evolution makes of it, and comes back to its page.
void LookAtMechPreview(Session& session) {
    static std::set<int> seen;
    constexpr float kLookSeconds = 1.5f;
    const int mech = UIArmorManager::GetArmorIdByRole(PlayedHero());
    if (!seen.insert(mech).second || !TapFirstOf(session, {"ArmorUpgradePanel.ShowPreview"})) return;
    if (!session.WaitUntil(IsShown("ArmorInfoPanel.OnClose"), kPageSeconds * 2)) return;
    session.Wait(kLookSeconds);
    LookAt(session, fmt::format("mech-{}-preview", mech));
    session.Wait(kLookSeconds);
    TapFirstOf(session, {"ArmorInfoPanel.OnClose"});
    session.WaitUntil(IsShown("ArmorUpgradePanel.OnClose"), kPageSeconds * 2);
}

/// Opens a gear page from the hub, presses what spends while it buys something and the hero's next level stays paid
/// for, and goes back to the hub.
void SpendOn(Session& session, const GearPage& page) {
    if (!OpenPage(session, page)) return;
    session.Wait(kPageSeconds);
    if (std::string_view(page.opener) == "RolesPanel.OnDevice") LookAtLampSkill(session);
    if (std::string_view(page.opener) == "RolesPanel.OnWeapon") LookAtWeaponSkill(session);
    if (std::string_view(page.opener) == "RolesPanel.LookArmor") LookAtMechPreview(session);
    for (int buys = 0; buys < kMostBuysOnAPage && Coins() > HeroReserve(); ++buys) {
        const std::string before = ItemManager::instance->GetItemDataString();
        const auto isBought = [&] {
            if (FindTouchPoint("NoticeUI.OnConfirm")) TapFirstOf(session, {"NoticeUI.OnConfirm"});
            return ItemManager::instance->GetItemDataString() != before;
        };
        const bool bought = std::ranges::any_of(page.buys, [&](const std::string& buy) {
            return TapFirstOf(session, {buy}) && session.WaitUntil(isBought, kPageSeconds);
        });
        // An offer that a press brought up instead goes away again.
        for (int escapes = 0; escapes < kMostEscapes && !FindTouchPoint(page.closer) &&
                              !FindTouchPoint("RolesPanel.StartGame");
             ++escapes) {
            RunLine(session, "key Escape");
            session.Wait(1);
        }
        if (!bought) break;
        session.Wait(kPageSeconds);
    }
    if (std::string_view(page.opener) == "RolesPanel.OnWeapon") ImbueWithDiamonds(session);
    if (std::string_view(page.opener) == "RolesPanel.OnWeapon") LookAtNextWeapon(session);
    if (std::string_view(page.opener) == "RolesPanel.OnPet") {
        TakePetAlong(session);
        TurnPetRound(session);
    }
    if (std::string_view(page.opener) == "RolesPanel.LookArmor") EvolveMechWithDiamonds(session);
    // A page's back button first folds away a part that it slid in.
    constexpr int kMostBacks = 2;
    const auto isOnHub = [] { return FindTouchPoint("RolesPanel.StartGame").has_value(); };
    for (int backs = 0; backs < kMostBacks && TapFirstOf(session, {page.closer}); ++backs) {
        if (session.WaitUntil(isOnHub, kPageSeconds * 2)) break;
    }
}

int PriceInDiamonds(int payConfigId) {
    const auto price = PayConfigManager::getPayConfig(payConfigId);
    return price ? price->priceInDiamond : 0;
}

/// The diamonds kept for the played hero's mech, whose next evolution may wait for them (EvolveMechWithDiamonds), from
/// before the mech is his.
int MechReserve() {
    const Ref<UIArmorManager> mechs = UIArmorManager::instance;
    const int mech = UIArmorManager::GetArmorIdByRole(PlayedHero());
    if (!mechs || !mechs->GetCanEvolve(mech)) return 0;
    return PriceInDiamonds(mechs->GetWeaponOneKeyEvoPrice(mech, mechs->GetEvoLevel(mech)));
}

/// A piece of the played hero's gear that a one-key button of the fight-value page takes to its top, and its price in
/// diamonds.
struct GearTop {
    const char* button;
    int price;
};

/// The played hero's lamp, his wings and the pet that he takes along, in that order, as far as they are his and below
/// their top.
std::vector<GearTop> GearTops() {
    const int hero = PlayedHero();
    const Ref<DeviceManager> lamps = DeviceManager::instance;
    const Ref<WingsManager> wings = WingsManager::instance;
    std::vector<GearTop> tops;
    const auto add = [&](const char* button, int piece, bool isTop, int priceId) {
        if (const int price = PriceInDiamonds(priceId); Owns(piece) && !isTop && price > 0) tops.push_back({button, price});
    };
    const int lamp = DeviceManager::GetDeviceIdByRole(hero), wing = WingsManager::GetWingsIdByRole(hero);
    if (const auto row = lamps ? lamps->GetDeviceConfig(lamp) : nullptr)
        add("UIFightValuePanel.OnMaxDevice", lamp, lamps->IsDeviceMaxLevel(lamp), row->OneKeyPriceID);
    if (const auto row = wings ? wings->GetWingsConfig(wing) : nullptr)
        add("UIFightValuePanel.OnMaxWing", wing, wings->IsWingsMaxLevel(wing), row->OneKeyPriceId);
    const Ref<PetManager> pets = PetManager::SharedPetManager();
    if (const auto pet = pets->GetSelectedPetId() == -1 ? nullptr : pets->GetCurPetAttribute()) {
        add("UIFightValuePanel.OnEvoPet", PetManager::GetPetItemId(*pet), pet->m_EvoLevel >= pet->GetMaxEvoLevel(),
            pet->GetOneKeyEvoPrice());
    }
    return tops;
}

/// Whether the played hero's weapon has its top imbue, after which the diamonds go to the rest of his gear.
bool IsWeaponImbued() {
    const Ref<EquipManagerV2> weapons = EquipManagerV2::instance;
    const int weapon = EquipManagerV2::GetEquipidByRole(PlayedHero());
    return weapons && Owns(kSecondHero) && Owns(weapon) && weapons->IsImbueMax(weapon);
}

/// Once the played hero's weapon has its top imbue, only his mech's evolution still waits for the diamonds: those
/// beyond it take his lamp, then his wings, to their top, and evolve the pet that he takes along, with the fight-value
/// page's one-key buttons. True when it pressed one.
bool TopGearWithDiamonds(Session& session) {
    if (!IsWeaponImbued()) return false;
    const std::vector<GearTop> tops = GearTops();
    const auto due = std::ranges::find_if(tops, [](const GearTop& top) { return Diamonds() >= top.price + MechReserve(); });
    const char* button = due == tops.end() ? nullptr : due->button;
    const std::string before = ItemManager::instance->GetItemDataString();
    if (!button || !TapFirstOf(session, {button})) return false;
    session.WaitUntil([&] {
        if (FindTouchPoint("NoticeUI.OnConfirm")) TapFirstOf(session, {"NoticeUI.OnConfirm"});
        return ItemManager::instance->GetItemDataString() != before;
    }, kPageSeconds * 2);
    session.Wait(kPageSeconds);
    LookAt(session, fmt::format("top-{}-{}", std::string_view(button).substr(std::string_view(button).find(".On") + 3),
                                engine::DateTime::Now().DayOfYear()));
    return true;
}

/// A patron's gift waits each day; on the day the pass is bought it comes at once.
bool IsVipGiftWaiting() { return IsVip() && VipManager::instance->isTodayCanGetDailyReward(); }

/// Opens the pass's page from the hub and presses its one button, which buys the pass or takes the day's gift.
void VisitVipPage(Session& session) {
    if (!OpenPage(session, {"RolesPanel.ShowVip", "VipShowPanel.OnCloseButton", {}})) return;
    session.Wait(kPageSeconds);
    TapFirstOf(session, {"VipShowPanel.OnGetRewardButton"});
    // The gift's items fly to the purse, and the page settles, before it is closed.
    session.Wait(kPageSeconds * 2);
    TapFirstOf(session, {"VipShowPanel.OnCloseButton"});
    session.WaitUntil([] { return FindTouchPoint("RolesPanel.StartGame").has_value(); }, kPageSeconds * 2);
}

/// Turns the hero round under a finger on the fight-value page, once he stands still, to look at what he has just been
/// given; he spins on a little after the finger leaves.
void TurnHeroRound(Session& session) {
    constexpr float kLongestPose = 4;
    const auto isStill = [] { return DemoSceneManager::instance && DemoSceneManager::instance->canRotateModel(); };
    if (!session.WaitUntil(isStill, kLongestPose)) return;
    RunLine(session, "drag 140 240 -140 240");
    session.Wait(kPageSeconds);
}

/// Pages to a hero and buys him; his one-key offer that follows is taken when the diamonds are there.
void BuyHero(Session& session, int hero) {
    if (!TurnTo(session, hero) || !TapFirstOf(session, {"RolesPanel.OnBuyRole"})) return;
    session.WaitUntil([&] {
        if (FindTouchPoint("NoticeUI.OnConfirm")) TapFirstOf(session, {"NoticeUI.OnConfirm"});
        return Owns(hero);
    }, kPageSeconds * 2);
    fmt::print("hero {}: {}\n", hero, Owns(hero) ? "bought" : "not bought");
    if (!session.WaitUntil([] { return FindTouchPoint("PushOneKeyPanel.OnClose").has_value(); }, kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    const auto role = RoleManager::instance().getRoleAttr(hero);
    const auto offer = role ? PayConfigManager::getPayConfig(role->oneKeyUpgradePrice) : nullptr;
    const bool isAffordable = offer && ItemManager::instance->GetItem(ItemID::Diamond).Count() >= offer->priceInDiamond;
    TapFirstOf(session, {isAffordable ? "PushOneKeyPanel.OnBuyClick" : "PushOneKeyPanel.OnClose"});
    session.WaitUntil([] { return FindTouchPoint("RolesPanel.StartGame").has_value(); }, kPageSeconds * 2);
}

bool IsAtTop(int hero) { return ItemManager::instance->GetItem(hero).Level() >= RoleManager::GetRoleMaxLevel(); }

/// Whether videos unlock the hero: his page offers an unlock with the video's sign in place of his price, and the
/// videos watched anywhere in the game count towards it.
bool IsVideoHero(int hero) {
    const auto role = hero ? RoleManager::instance().getRoleAttr(hero) : nullptr;
    return role && AchieveItem::GetAchieveBuyData(role->unlockPayConfigId).videoCount > 0;
}

/// In his first days the hub offers its heroes whom videos unlock for the videos, by the unlock with the video's sign
/// (later it shows their price in coins, as it does for the others): the first of them that is not his, while it
/// does; 0 otherwise.
int VideoHeroDue() {
    if (!AchieveSwitchManager::isShowAchieveCondition) return 0;
    for (int hero = kSecondHero + 1; hero < kFirstHero + RoleManager::instance().GetRoleCount(); ++hero) {
        if (IsVideoHero(hero) && !Owns(hero)) return hero;
    }
    return 0;
}

/// The first time that the hub shows him a hero who is not his, he stays on the hero until he strikes his pose again,
/// and watches the light come about him, before he goes on.
void WatchHeroPose(Session& session, int hero) {
    static std::set<int> seen;
    constexpr float kLongestWait = 14;
    constexpr float kLightSeconds = 2;
    const Ref<RolesPanel> hub = RolesPanel::_instance;
    if (!hub || hub->roleId != hero || Owns(hero) || !seen.insert(hero).second) return;
    float left = hub->tempPlayTime;
    // The pose is struck again when the wait for it starts over.
    session.WaitUntil([&] { return hub->tempPlayTime > std::exchange(left, hub->tempPlayTime); }, kLongestWait);
    session.Wait(kLightSeconds);
    LookAt(session, fmt::format("hero-{}-pose", hero));
}

/// Pages to the hero and presses his unlock, once a visit: while he still lacks videos, it plays one, which he watches
/// to its end; once they are enough, the hero is his.
void UnlockHeroByVideo(Session& session, int hero) {
    constexpr float kLongestVideo = 60;
    if (!TurnTo(session, hero) || !session.WaitUntil(IsShown("RolesPanel.OnUnclockRole"), kPageSeconds)) return;
    LookAt(session, fmt::format("hero-{}-video-unlock", hero));
    WatchHeroPose(session, hero);
    TapFirstOf(session, {"RolesPanel.OnUnclockRole"});
    if (session.WaitUntil([] { return local::LocalCard::IsVideoShown(); }, kPageSeconds) &&
        !session.WaitUntil([] { return !local::LocalCard::IsShown(); }, kLongestVideo))
        throw Failure(fmt::format("the unlock's video did not end\n{}", DescribeScreen()));
    session.Wait(kPageSeconds);
    LookAt(session, fmt::format("hero-{}-video-{}", hero, Owns(hero) ? "unlocked" : "watched"));
    fmt::print("hero {}: {}\n", hero, Owns(hero) ? "unlocked by videos" : "a video watched for him");
}

/// Once the heroes that he plays are at their top and the patron's pass is his, the coins buy the next hero of the
/// hub as soon as they pay for him: 0 while none is due.
int DueHero() {
    if (!Owns(kSecondHero) || !IsAtTop(kSecondHero) || IsSavingForVip()) return 0;
    const int price = NextHeroPrice();
    return price > 0 && Coins() >= price ? NextHero() : 0;
}

/// A hero of his below the top whom no offer raised (the patron's gift, or one bought and tried), once the played
/// hero's weapon has its top imbue, when the diamonds beyond his mech's evolution and the one-key tops of his own gear
/// pay for the hub's one-key top: 0 while none is due. He tops what he plays first.
int HeroDueForTop() {
    if (!IsWeaponImbued()) return 0;
    int reserve = MechReserve();
    for (const GearTop& top : GearTops()) reserve += top.price;
    for (int hero = kSecondHero + 1; hero < kFirstHero + RoleManager::instance().GetRoleCount(); ++hero) {
        const auto role = RoleManager::instance().getRoleAttr(hero);
        if (!Owns(hero) || IsAtTop(hero) || !role) continue;
        return Diamonds() >= PriceInDiamonds(role->oneKeyUpgradePrice) + reserve ? hero : 0;
    }
    return 0;
}

/// Pages to the hero, opens his upgrade card and takes him to his top at one press; the card folds away again.
void TopHero(Session& session, int hero) {
    if (!TurnTo(session, hero)) return;
    if (!FindTouchPoint("RolesPanel.OnMaxUpgrade")) TapFirstOf(session, {"RolesPanel.OnBuyRole"});
    if (!session.WaitUntil(IsShown("RolesPanel.OnMaxUpgrade"), kPageSeconds * 2)) return;
    session.Wait(kPageSeconds);
    LookAt(session, fmt::format("hero-{}-card", hero));
    if (TapFirstOf(session, {"RolesPanel.OnMaxUpgrade"})) session.WaitUntil([&] { return IsAtTop(hero); }, kPageSeconds * 2);
    fmt::print("hero {}: {}\n", hero, IsAtTop(hero) ? "at his top" : "not raised");
    // His new strength shows, and the card goes.
    session.Wait(kPageSeconds * 2);
    LookAt(session, fmt::format("hero-{}-top", hero));
    const Ref<RolesPanel> hub = RolesPanel::_instance;
    if (hub && hub->isShowUpgrade) TapFirstOf(session, {"RolesPanel.OnClose"});
    session.WaitUntil(IsShown("RolesPanel.StartGame"), kPageSeconds * 2);
}

/// The stove's small pack of chips, in diamonds.
int ChipPackPrice() { return PriceInDiamonds(ItemManager::instance->GetItem(ElectricManager::kChip).price); }

/// Once the played hero's weapon has its top imbue, the diamonds beyond his mech's evolution buy the chips that the
/// stove still lacks.
bool IsChipPackDue() {
    return IsWeaponImbued() && ElectricManager::ElectricRewardLackCount() > 0 && Diamonds() >= ChipPackPrice() + MechReserve();
}

/// The stove makes its prize for free once its four components are in, or chips stand in for those that are not.
bool IsStovePrizeDue() {
    return ElectricManager::instance && (ElectricManager::ElectricRewardLackCount() == 0 || IsChipPackDue());
}

/// A press of the stove's assembly while chips are lacking brings up its chip shop: he buys the small pack there, and
/// puts some of it on the luck gauge.
void BuyStoveChips(Session& session) {
    if (!IsChipPackDue() || !TapFirstOf(session, {"StovePanel.OnGetRewardClick"}) ||
        !session.WaitUntil(IsShown("ElectricBuyUI.OnBuyNormalClick"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    LookAt(session, fmt::format("stove-chips-{}", engine::DateTime::Now().DayOfYear()));
    const int chips = ItemManager::instance->GetItem(ElectricManager::kChip).Count();
    // A pack that is bought closes the shop; one that is not leaves it to its close button.
    if (!TapFirstOf(session, {"ElectricBuyUI.OnBuyNormalClick"}) ||
        !session.WaitUntil([&] { return ItemManager::instance->GetItem(ElectricManager::kChip).Count() != chips; }, kPageSeconds)) {
        TapFirstOf(session, {"ElectricBuyUI.OnClose"});
    }
    fmt::print("stove: {} chips bought\n", ItemManager::instance->GetItem(ElectricManager::kChip).Count() - chips);
    session.WaitUntil([] { return !FindTouchPoint("ElectricBuyUI.OnBuyNormalClick"); }, kPageSeconds * 2);
    session.Wait(kPageSeconds);
    // With chips to spare he fills the luck gauge before the assembly, and keeps those that stand in for components.
    constexpr int kLuckChips = 4;
    const auto spareChips = [] {
        int missing = 0;
        for (int component = ElectricManager::kFirstComponent; component < ElectricManager::kChip; ++component)
            missing += Owns(component) ? 0 : 1;
        return ItemManager::instance->GetItem(ElectricManager::kChip).Count() - missing * ElectricManager::kChipsPerComponent;
    };
    for (int presses = 0; presses < kLuckChips && spareChips() > 0 && TapFirstOf(session, {"StovePanel.AddLuckNum"}); ++presses)
        session.Wait(kPageSeconds / 3);
    LookAt(session, fmt::format("stove-luck-{}", engine::DateTime::Now().DayOfYear()));
}

/// Once the prize has risen and its light come to rest, he touches the prize, which sets the light whirling again, and
/// watches it a moment.
void TouchStovePrize(Session& session) {
    if (!TapFirstOf(session, {"NXRotateGUI.RotateFree"})) return;
    session.Wait(kPageSeconds / 2);
    LookAt(session, fmt::format("stove-prize-touched-{}", engine::DateTime::Now().DayOfYear()));
}

/// Opens the stove from the map, buys the chips that it lacks, assembles its components, looks at the prize as it
/// rises and takes it.
void MakeStovePrize(Session& session) {
    if (!TapFirstOf(session, {"GameLevelsPanel/Stove"}) || !session.WaitUntil(IsShown("StovePanel.OnGetRewardClick"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    BuyStoveChips(session);
    // The components fly into the stove, and the prize rises out of it; its button comes once it has.
    if (TapFirstOf(session, {"StovePanel.OnGetRewardClick"}) && session.WaitUntil(IsShown("StovePanel.HideRewardPanel"), kPageSeconds * 4)) {
        session.Wait(kPageSeconds);
        TouchStovePrize(session);
        TapFirstOf(session, {"StovePanel.HideRewardPanel"});
        fmt::print("stove: a prize made\n");
        session.Wait(kPageSeconds);
    }
    TapFirstOf(session, {"StovePanel.OnClose"});
    session.WaitUntil(IsShown("GameLevelsPanel.OnClose"), kPageSeconds * 2);
}

/// The first time that a level's start page offers to evolve the weapon of the hero that he plays at one press, he takes
/// the offer there before he sets out, when the diamonds beyond those that his mech's next evolution may ask pay for it
/// (with `--shots`, a picture of the page).
bool TakeStartOffer(Session& session) {
    static bool hasTaken = false;
    if (hasTaken || !FindTouchPoint("DemoStartUI.StartGame")) return false;
    const auto offers = FindAllInScene<CommonPushPanel>();
    const auto offer = std::ranges::find_if(offers, [](const Ref<CommonPushPanel>& panel) {
        return panel->IsActiveAndEnabled() && panel->pushMessage;
    });
    if (offer == offers.end()) return false;
    if ((*offer)->pushMessage->pushType != PushMessageType::upgradeWeapon) return false;
    const int price = (*offer)->pushPricericeId > 0 ? PriceInDiamonds((*offer)->pushPricericeId) : 0;
    if (price < 1 || Diamonds() < price + MechReserve()) return false;
    const int item = (*offer)->pushItemId;
    const std::string before = ItemManager::instance->GetItemDataString();
    if (!TapFirstOf(session, {"CommonPushPanel.OnPushBuyClick"})) return false;
    hasTaken = true;
    session.WaitUntil([&] { return ItemManager::instance->GetItemDataString() != before; }, kPageSeconds * 2);
    session.Wait(kPageSeconds);
    LookAt(session, fmt::format("start-offer-{}", item));
    fmt::print("start offer: weapon {} evolved, {} diamonds left\n", item, Diamonds());
    return true;
}

int WheelTickets() { return ItemManager::instance->GetItem(LotteryUI::kTicket).Count(); }

/// Goes from the map to the wheel among its activities, spins it with the tickets that he holds, a few at a visit,
/// watching each spin come to rest on its prize, and comes back to the map.
void SpinWheel(Session& session) {
    constexpr int kMostSpins = 3;
    constexpr float kLongestSpin = 15;
    if (!TapFirstOf(session, {"GameLevelsPanel/Activities"}) || !session.WaitUntil(IsShown("Wheel/Go"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    if (TapFirstOf(session, {"Wheel/Go"}) && session.WaitUntil(IsShown("LotteryUI.OnClickStartBtn"), kPageSeconds * 2)) {
        session.Wait(kPageSeconds);
        // Before his first spin he reads the odds.
        static bool hasReadOdds = false;
        if (!std::exchange(hasReadOdds, true) && TapFirstOf(session, {"LotteryUI.OnClickShowProbabilityPanel"})) {
            session.Wait(kPageSeconds * 2);
            TapFirstOf(session, {"LotteryUI.OnClickHideProbabilityPanel"});
            session.Wait(kPageSeconds);
        }
        for (int spins = 0; spins < kMostSpins && WheelTickets() > 0; ++spins) {
            const int tickets = WheelTickets();
            if (!TapFirstOf(session, {"LotteryUI.OnClickStartBtn"})) break;
            // The needle runs down and settles on its prize, which turns the buttons back on.
            session.WaitUntil([&] { return WheelTickets() != tickets && FindTouchPoint("LotteryUI.OnClickStartBtn"); }, kLongestSpin);
            fmt::print("wheel: a spin, {} tickets left\n", WheelTickets());
            session.Wait(kPageSeconds);
        }
        // The first time that his tickets run out, he presses the spin once more, reads the offer of a ticket that it
        // brings up, and declines it.
        static bool hasSeenTicketOffer = false;
        const auto isAtRest = [] {
            const Ref<Node> wheel = UIManager::instance->GetPanel("LotteryUI_IOS");
            const Ref<LotteryUI> lottery = wheel ? wheel->Get<LotteryUI>() : nullptr;
            return lottery && !lottery->isRotating;
        };
        if (WheelTickets() == 0 && !hasSeenTicketOffer && session.WaitUntil(isAtRest, kLongestSpin) &&
            TapFirstOf(session, {"LotteryUI.OnClickStartBtn"}) &&
            session.WaitUntil(IsShown("IosBuyLotteryTicketUI.OnClose"), kPageSeconds * 2)) {
            hasSeenTicketOffer = true;
            ReadAndClose(session, "wheel-ticket-offer", "wheel: the offer of a ticket read and declined",
                         "IosBuyLotteryTicketUI.OnClose");
        }
        TapFirstOf(session, {"LotteryUI.OnClose"});
        session.Wait(kPageSeconds);
    }
    TapFirstOf(session, {"UIActivityListPanel.OnClose"});
    session.WaitUntil(IsShown("GameLevelsPanel.OnClose"), kPageSeconds * 2);
}

/// The chapter whose challenge is played today: the first whose levels are won and whose reward he does not yet
/// have; 0 when none, or when today's play is spent.
int DueChallenge(int level) {
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    if (levels->SpecialLvChCount() < 1) return 0;
    for (int chapter = 1; levels->GetSpecialMessage(chapter) && levels->GetLastLevelInChapter(chapter) < level;
         ++chapter) {
        if (levels->GetSpeLvState(chapter) < 1) return chapter;
    }
    return 0;
}

bool IsChallengeWon(int chapter) {
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    const auto row = levels->GetSpecialMessage(chapter);
    return row && levels->GetSpeLvCompCount(chapter) >= row->ChCount;
}

/// Closes the reward's two pages, the main reward's and the extra rewards'.
void CloseChallengeReward(Session& session, int chapter) {
    constexpr int kPages = 2;
    for (int pages = 0; pages < kPages && ModelLevelManager::instance()->GetSpeLvState(chapter) < 1; ++pages) {
        if (!session.WaitUntil([] { return FindTouchPoint("ChallengeRewardPanel.OnClose").has_value(); }, kPageSeconds * 2))
            return;
        session.Wait(kPageSeconds);
        TapFirstOf(session, {"ChallengeRewardPanel.OnClose"});
    }
}

/// The first time that a challenge's result shows its chest before the reward is his, he touches the chest, which shows
/// what it holds, reads it and closes it (with `--shots`, a picture of it).
bool PeekIntoChallengeChest(Session& session) {
    constexpr int kMostTaps = 3;  ///< the chest opens only once its bar has filled
    static int taps = 0;
    static bool hasPeeked = false;
    if (hasPeeked || taps == kMostTaps || !TapFirstOf(session, {"ChallengeResultPanel.OnClickChest"})) return false;
    ++taps;
    if (session.WaitUntil(IsShown("ChallengeRewardPanel.OnClose"), kPageSeconds * 2)) {
        hasPeeked = true;
        ReadAndClose(session, "challenge-chest", "challenge: its chest looked into", "ChallengeRewardPanel.OnClose");
    }
    return true;
}

/// Plays the chapter's challenge from the map, or takes its reward once it is won often enough, from the result's
/// chest or from the challenge's page. After a play the day is over: he comes back the next morning.
void PlayChallenge(Session& session, int chapter) {
    constexpr float kLongestLoad = 60;
    constexpr int kMostResultTaps = 12;
    constexpr int kMostChestTaps = 3;
    const auto isRewardDue = [&] {
        return IsChallengeWon(chapter) && ModelLevelManager::instance()->GetSpeLvState(chapter) < 1;
    };
    if (!TapFirstOf(session, {fmt::format("GameLevelsPanel/Challenge{}", chapter)}) ||
        !session.WaitUntil(IsShown("ChallengePanel.OnClose"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    if (isRewardDue()) {
        if (TapFirstOf(session, {"ChallengePanel.GetRewards"})) CloseChallengeReward(session, chapter);
        TapFirstOf(session, {"ChallengePanel.OnClose"});
        session.Wait(kPageSeconds);
        return;
    }
    if (!TapFirstOf(session, {"ChallengePanel.StartChallenge"}) || !session.WaitUntil(HasRunBegun, kLongestLoad))
        throw Failure(fmt::format("the challenge of chapter {} did not begin\n{}", chapter, DescribeScreen()));
    const LevelOutcome outcome = PlayRun(session);
    fmt::print("challenge {}: {}, {} s\n", chapter, outcome.isWon ? "won" : "lost", outcome.seconds);
    // It ends on the title, the hub or the map.
    const auto isBack = [] {
        return FindTouchPoint("MainUI.StartWidthModel") || FindTouchPoint("RolesPanel.StartGame") ||
               FindTouchPoint("GameLevelsPanel.OnClose");
    };
    bool hasLookedOn = false;
    for (int taps = 0, chestTaps = 0; !isBack(); ++taps) {
        if (taps == kMostResultTaps) throw Failure(fmt::format("no way leads back from the challenge\n{}", DescribeScreen()));
        // The chest opens once its bar has filled.
        session.Wait(kPageSeconds * 2);
        if (isRewardDue() && chestTaps < kMostChestTaps && TapFirstOf(session, {"ChallengeResultPanel.OnClickChest"})) {
            ++chestTaps;
            CloseChallengeReward(session, chapter);
        } else if (!isRewardDue() && PeekIntoChallengeChest(session)) {
        } else if (!hasLookedOn && TapFirstOf(session, {"ChallengeResultPanel.OnCotinue"})) {
            // He goes on to the challenge's page to see how far he is, and leaves it when today's play is spent.
            hasLookedOn = true;
            if (session.WaitUntil(IsShown("ChallengePanel.OnClose"), kPageSeconds * 2)) {
                session.Wait(kPageSeconds);
                TapFirstOf(session, {"ChallengePanel.OnClose"});
            }
        } else if (!TapFirstOf(session, {"ChallengeResultPanel.OnClose", "GameResultUI.OnClose"})) {
            Dismiss(session);
        }
    }
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kDaySeconds));
}

/// A beast stands on the hunt's page, or its wait is over and the next one comes up as the page opens.
bool IsBeastUp() {
    const Ref<KillBeastManager> beasts = KillBeastManager::instance;
    if (!beasts || !beasts->GetBeastConfig()) return false;
    if (beasts->CurBeastHealth() >= 1) return true;
    const double waited = (engine::DateTime::Now() - beasts->LastRecoverTime()).TotalMilliseconds();
    return beasts->HasGotCurReward() && waited > beasts->GetRefreshCycleTime();
}

/// Opens the hunt from the map and swipes the beast down across its body, a blow at a time, as fast as it takes the
/// blows, and strikes the last with the red button; takes the chest's reward, looks at the wait for the next beast, and goes back to the map.
void HuntBeast(Session& session) {
    constexpr float kBlowSeconds = 0.1f;
    constexpr float kLongestDeath = 8;
    constexpr int kSpareSwipes = 10;
    if (!TapFirstOf(session, {"GameLevelsPanel.EnterKillBeast"}) ||
        !session.WaitUntil(IsShown("KillBeastPanel.OnClose"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    const Ref<KillBeastManager> beasts = KillBeastManager::instance;
    const int beast = beasts->CurBeastIndex() + 1;
    const std::string name = fmt::format("beast-{}-{}", beast, engine::DateTime::Now().DayOfYear());
    int blows = 0;
    for (int swipes = beasts->CurBeastHealth() + kSpareSwipes; swipes > 0 && beasts->CurBeastHealth() >= 1; --swipes) {
        const int health = beasts->CurBeastHealth();
        // A quick flick down across its body: a press, two moves, a release; the last blow comes from the red button.
        if (health > 1 || !TapFirstOf(session, {"KillBeastPanel.OnRedBtnClick"})) {
            for (const char* touch : {"hold 0 200", "hold 0 110", "hold 0 -80", "release"}) RunLine(session, touch);
        } else {
            LookAt(session, name + "-red-button");
        }
        blows += health - beasts->CurBeastHealth();
        // The third blow swings the mallet; the eleventh is praised for its combo.
        if (blows == 3 || blows == 11) LookAt(session, fmt::format("{}-blow-{}", name, blows));
        session.Wait(kBlowSeconds);
    }
    // The beast blinks and fades, and its chest comes up and opens.
    const bool isChestOpen = session.WaitUntil(IsShown("BeastRewardPanel.OnConfirm"), kLongestDeath);
    if (isChestOpen) {
        session.Wait(kPageSeconds);
        LookAt(session, name + "-chest");
        TapFirstOf(session, {"BeastRewardPanel.OnConfirm"});
        session.Wait(kPageSeconds * 2);
        LookAt(session, name + "-wait");
    }
    fmt::print("beast {}: {} blows, {}, {} coins\n", beast, blows, isChestOpen ? "its chest taken" : "no chest", Coins());
    TapFirstOf(session, {"KillBeastPanel.OnClose"});
    session.WaitUntil(IsShown("GameLevelsPanel.OnClose"), kPageSeconds * 2);
}

/// From wherever the game is, taps whatever leads on, and on the way buys the second hero when he is due, buys the
/// played hero the level that is due, buys the patron's pass or takes its gift, buys the next hero (and plays him on this
/// level) and tops a hero that no offer raised, spends what is left on his gear (and turns the hero round to look at it), hunts the beast
/// when one is up, spins the wheel while he holds its tickets, makes the stove's prize when its components are in (or
/// chips make up for them), and takes the timed reward that waits on the map.
void GoToLevel(Session& session, int level) {
    const std::vector<std::string> wayOn{
        "GameResultUI.OnClose",       "DemoStartUI.StartGame",       fmt::format("GameLevelsPanel/L{}", level),
        "GameLevelsPanel.OnNextPage", "UIFightValuePanel.StartGame", "RolesPanel.StartGame",
        "RolesUI.OnStartGameClick",   "MainUI.StartWidthModel"};
    int upgradeTaps = 0;
    bool hasShopped = false;
    bool hasSeenVipPage = false;
    bool hasSeenHeroes = false;
    bool hasWatchedForHero = false;
    bool hasNewGear = false;
    bool hasTakenVipReward = false;
    bool hasHunted = false;
    bool hasSpunWheel = false;
    bool hasMadeStovePrize = false;
    int topPresses = 0;
    if (trial.levelsBegun >= kTrialLevels) trial = {};
    for (int taps = 0; !session.WaitUntil(HasRunBegun, kSecondsBetweenTaps); ++taps) {
        if (taps == kMostTaps) throw Failure(fmt::format("no way leads to level {}\n{}", level, DescribeScreen()));
        const bool isUpgradeDue = ItemManager::instance->GetItem(PlayedHero()).Level() < HeroLevelAt(level);
        const bool isOnHub = FindTouchPoint("RolesPanel.StartGame").has_value();
        if (isOnHub && IsSecondHeroDue()) {
            BuyHero(session, kSecondHero);
        } else if (!hasTakenVipReward && IsVip() && TapFirstOf(session, {"GameResultUI.ShowVip"})) {
            // A patron takes the won level's extra reward from its button before he leaves the result.
            hasTakenVipReward = true;
        } else if (isOnHub && !TurnTo(session, PlayedHero())) {
            continue;  // the arrows are tried again at the next tap
        } else if (isUpgradeDue && upgradeTaps < kMostUpgradeTaps && TapFirstOf(session, {"RolesPanel.OnBuyRole"})) {
            ++upgradeTaps;
        } else if (!hasSeenVipPage && isOnHub && (IsVipDue() || IsVipGiftWaiting())) {
            hasSeenVipPage = true;
            VisitVipPage(session);
        } else if (!hasWatchedForHero && isOnHub && VideoHeroDue() > 0) {
            hasWatchedForHero = true;
            const int hero = VideoHeroDue();
            UnlockHeroByVideo(session, hero);
            // He tries the new hero at once, as one that he buys.
            if (Owns(hero)) trial = {hero, 0};
        } else if (!hasSeenHeroes && isOnHub && (DueHero() > 0 || HeroDueForTop() > 0)) {
            hasSeenHeroes = true;
            const int bought = DueHero();
            if (bought) BuyHero(session, bought);
            if (const int hero = HeroDueForTop()) TopHero(session, hero);
            // He tries the new hero at once, and equips him first.
            if (bought && Owns(bought)) trial = {bought, 0};
        } else if (!hasShopped && isOnHub) {
            hasShopped = true;
            const std::string owned = ItemManager::instance->GetItemDataString();
            for (const GearPage& page : kGearPages) {
                // A page may hand back to the hub on another hero.
                TurnTo(session, PlayedHero());
                SpendOn(session, page);
            }
            hasNewGear = ItemManager::instance->GetItemDataString() != owned;
        } else if (hasNewGear && FindTouchPoint("UIFightValuePanel.StartGame")) {
            hasNewGear = false;
            TurnHeroRound(session);
        } else if (!hasHunted && IsBeastUp() && FindTouchPoint("GameLevelsPanel.EnterKillBeast")) {
            hasHunted = true;
            HuntBeast(session);
        } else if (!hasSpunWheel && WheelTickets() > 0 && FindTouchPoint("GameLevelsPanel.OnClose")) {
            hasSpunWheel = true;
            SpinWheel(session);
        } else if (!hasMadeStovePrize && IsStovePrizeDue() && FindTouchPoint("GameLevelsPanel.OnClose")) {
            hasMadeStovePrize = true;
            MakeStovePrize(session);
        } else if (topPresses < kMostTopPresses && FindTouchPoint("UIFightValuePanel.StartGame") &&
                   TopGearWithDiamonds(session)) {
            ++topPresses;
        } else if (const int chapter = DueChallenge(level); chapter > 0 && FindTouchPoint("GameLevelsPanel.OnClose")) {
            // Each map page holds two chapters; an earlier one is paged back to.
            if (!FindTouchPoint(fmt::format("GameLevelsPanel/Challenge{}", chapter))) {
                if (!TapFirstOf(session, {"GameLevelsPanel.OnPrePage"})) Dismiss(session);
            } else {
                PlayChallenge(session, chapter);
            }
        } else if (TakeStartOffer(session)) {
        } else if (!TakeTimedReward(session) && !TapFirstOf(session, wayOn)) {
            Dismiss(session);
        }
    }
    if (const int started = LevelModelManager::Instance()->levelID; started != level)
        throw Failure(fmt::format("level {} began instead of {}", started, level));
    if (trial.hero != 0) {
        fmt::print("hero {}: tried on level {}\n", trial.hero, level);
        ++trial.levelsBegun;
    }
}

/// At his first fall the beginner wonders what the revive panel's VIP button offers: he reads the pass's page that it
/// opens over the run, closes it and is back on the revive panel.
void LookAtVipFromRevive(Session& session) {
    if (!TapFirstOf(session, {"GameRessurectPanel.OnVipResClick"}) ||
        !session.WaitUntil(IsShown("VipShowPanel.OnCloseButton"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds);
    LookAt(session, "fall-revive-vip");
    TapFirstOf(session, {"VipShowPanel.OnCloseButton"});
    session.WaitUntil(IsShown("GameRessurectPanel.OnResurrection"), kPageSeconds * 2);
    session.Wait(kPageSeconds / 2);
}

/// Counts into `hits` each blow that the hero has taken since it last ran, by his health as it drops.
auto HitCounter(int& hits) {
    return [&hits, health = Healthy::instance->HealthyValue()]() mutable {
        if (const int before = std::exchange(health, Healthy::instance->HealthyValue()); health < before) ++hits;
    };
}

/// On his third level the beginner looks away from the road a while into the run, while his gun is out, and falls. The
/// revive panel points him to his hero's first upgrade, which costs nothing; he takes it, then the revive, which is
/// free the first time, and plays on. Returns the seconds that the run took meanwhile and the hits that felled him.
LevelOutcome FallOnce(Session& session) {
    constexpr float kLeadIn = 20;
    constexpr float kLongestLookAway = 40;
    constexpr float kLongestRevive = 10;
    const float start = Time::RealNow();
    LevelOutcome outcome;
    auto countHits = HitCounter(outcome.hits);
    Pilot::Engage(session);
    session.WaitUntil([&] { return countHits(), false; }, kLeadIn);
    Pilot::Disengage(session);
    const bool hasFallen = session.WaitUntil([&] {
        countHits();
        return FindTouchPoint("GameRessurectPanel.OnResurrection").has_value();
    }, kLongestLookAway);
    const auto seconds = [&] { return static_cast<int>(Time::RealNow() - start); };
    outcome.seconds = seconds();
    if (!hasFallen) return outcome;
    session.Wait(kPageSeconds);
    LookAt(session, "fall-revive-hint");
    LookAtVipFromRevive(session);
    if (TapFirstOf(session, {"GameRessurectPanel.OnUpgradeRole"}) &&
        session.WaitUntil(IsShown("RoleUpgradePanel.OnUpgrade"), kPageSeconds * 2)) {
        session.Wait(kPageSeconds);
        TapFirstOf(session, {"RoleUpgradePanel.OnUpgrade"});
        session.Wait(kPageSeconds);
        TapFirstOf(session, {"RoleUpgradePanel.OnClose"});
        session.Wait(kPageSeconds);
        LookAt(session, "fall-revive-upgraded");
    }
    TapFirstOf(session, {"GameRessurectPanel.OnResurrection"});
    if (!session.WaitUntil([] { return Master::GameState() == GameState::Running; }, kLongestRevive))
        throw Failure(fmt::format("the revive did not bring the run back\n{}", DescribeScreen()));
    outcome.seconds = seconds();
    fmt::print("level {}: fell at {} s after {} hits, upgraded to level {} and revived\n", kFallLevel, outcome.seconds,
               outcome.hits, ItemManager::instance->GetItem(kFirstHero).Level());
    return outcome;
}

/// The first reward box that he meets, over the finish of his second level, is new to him: he plays the level to its
/// end, watches the box fly to him and wait, and does not tap it before its time runs out, and the level ends as any
/// other. He taps every later one. Returns the seconds that the run took and its hits.
LevelOutcome LetBoxLapse(Session& session) {
    constexpr float kLongestRun = 150;
    constexpr float kLongestLapse = 12;
    const float start = Time::RealNow();
    LevelOutcome outcome;
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    auto countHits = HitCounter(outcome.hits);
    const auto isBoxWaiting = [] {
        const Ref<LevelRewardBoxControl> box = FindInScene<LevelRewardBoxControl>();
        return box && box->state == LevelRewardBoxControl::State::等待点击;
    };
    Pilot::Engage(session);
    session.WaitUntil([&] {
        countHits();
        return isBoxWaiting() || goal->HasEnded() || Master::GameState() == GameState::Die;
    }, kLongestRun);
    Pilot::Disengage(session);
    if (isBoxWaiting()) {
        LookAt(session, "reward-box-waits");
        if (!session.WaitUntil([&] { return goal->HasEnded(); }, kLongestLapse))
            throw Failure(fmt::format("the untapped reward box did not lapse\n{}", DescribeScreen()));
        fmt::print("level {}: the reward box lapsed untapped\n", kBoxLapseLevel);
    }
    outcome.seconds = static_cast<int>(Time::RealNow() - start);
    return outcome;
}

/// Whether something of that kind lies in the hero's lane, from `nearest` to 25 ahead of him.
template <class Blow>
bool IsInHeroLane(float nearest) {
    constexpr float kLaneHalfWidth = 1.5f;
    constexpr float kSight = 25;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    return hero && std::ranges::any_of(FindAllInScene<Blow>(), [&](const Ref<Blow>& blow) {
               const Vec3 way = hero->node->InverseTransformPoint(blow->node->Position());
               return std::abs(way.x) < kLaneHalfWidth && way.z > nearest && way.z < kSight;
           });
}

/// The first time that a boss makes a blow that the beginner has not yet learnt to answer, he lets it strike, and then
/// plays on: on level 10 the first of the pet boss's fires to roll down his lane at him, and on level 20 the first of the
/// overseer's bombs to land in his lane, which he is too slow to leave; on level 15 Drask's stones, which he does not yet
/// know can be shot down, and which he watches hang before him until they strike. Returns the seconds that the run took
/// meanwhile and the hits.
LevelOutcome TakeFirstBlow(Session& session, int level) {
    constexpr float kLongestApproach = 120;
    constexpr float kLongestStrike = 12;
    constexpr float kUpon = 1.5f;  ///< a blow this near is upon him, and one as far behind has passed
    const auto areStonesUp = [] { return !FindAllInScene<BossDraskStoneCtrl>().empty(); };
    const auto isStoneHanging = [] {
        return std::ranges::any_of(FindAllInScene<BossDraskStoneCtrl>(), [](const Ref<BossDraskStoneCtrl>& stone) {
            return stone->stats == BossDraskStoneCtrl::StoneStats::相对玩家静止;
        });
    };
    const auto isFireRolling = [] {
        return std::ranges::any_of(FindAllInScene<PetBossFireCtrl>(), [](const Ref<PetBossFireCtrl>& fire) {
            return fire->startRoll;
        });
    };
    std::function<bool()> isDue, isSeen, isOver;
    const char* blow = "";
    if (level == kStonesLevel) {
        blow = "Drask's first stones";
        isDue = areStonesUp;
        isSeen = isStoneHanging;
        isOver = [&] { return !areStonesUp(); };
    } else if (level == kBombLevel) {
        blow = "the overseer's first bomb";
        isDue = isSeen = [&] { return IsInHeroLane<BossBomb>(kUpon); };
        isOver = [&] { return !IsInHeroLane<BossBomb>(-kUpon); };
    } else if (level == kFireLevel) {
        blow = "the pet boss's first fire";
        isDue = isSeen = [&] { return isFireRolling() && IsInHeroLane<PetBossFireCtrl>(kUpon); };
        isOver = [&] { return !IsInHeroLane<PetBossFireCtrl>(-kUpon); };
    } else {
        return {};
    }

    const float start = Time::RealNow();
    LevelOutcome outcome;
    auto countHits = HitCounter(outcome.hits);
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    Pilot::Engage(session);
    const bool isComing = session.WaitUntil([&] { return countHits(), isDue() || goal->HasEnded(); }, kLongestApproach);
    Pilot::Disengage(session);
    if (isComing && !goal->HasEnded()) {
        const int before = outcome.hits;
        if (session.WaitUntil([&] { return countHits(), isSeen(); }, kLongestStrike))
            LookAt(session, fmt::format("first-blow-{}", level));
        // Struck, he is awake again to what follows.
        session.WaitUntil([&] { return countHits(), outcome.hits > before || isOver(); }, kLongestStrike);
        fmt::print("level {}: {} {}\n", level, blow, outcome.hits > before ? "struck him" : "missed him");
    }
    outcome.seconds = static_cast<int>(Time::RealNow() - start);
    return outcome;
}

/// Declines the revive panel that stands and waits for the lost level's result.
void DeclineRevive(Session& session) {
    TapFirstOf(session, {"GameRessurectPanel.OnClose"});
    session.Wait(kPageSeconds);
    TapFirstOf(session, {"RessurectGiftPanel.OnClose"});
    if (!session.WaitUntil(IsShown("GameResultUI.OnPlayOn"), kPageSeconds * 2))
        throw Failure(fmt::format("a declined revive brought no result\n{}", DescribeScreen()));
}

/// On the defence of the captive he clears the way to her and her first two waves as ever, but looks away from the
/// road once the third is out with its brute, and the ward falls. He watches the revive panel's video to raise her: she
/// stands again with the brood about her blown away, and he plays on until the queen's wave is out, when he looks away
/// again, and it wears down the hero, whom nobody steers, until he falls. He glances back and takes the revive that the
/// panel offers him (his pass's revive of the day, once the VIP is his), but looks away again at once, and the hero
/// falls a second time. Back at last, he declines the revive, looks at the lost level's result (and reaches for its VIP
/// reward, which waits for a win), and takes its button to play again, which brings up the map. Returns whether the
/// level was lost so.
bool LoseOnce(Session& session) {
    constexpr float kLongestApproach = 90;
    constexpr float kLongestLookAway = 90;
    constexpr float kResultSeconds = 3;
    constexpr int kBruteWave = 2;  ///< from 0
    constexpr float kWaveOutSeconds = 4;  ///< until the whole wave is out
    constexpr float kLongestVideo = 60;
    constexpr float kRiseSeconds = 1;  ///< for the blast that clears the brood about her
    constexpr int kQueenWave = 3;
    constexpr float kLongestWearDown = 200;  ///< while the queen's wave wears the hero down
    constexpr float kLongestRevive = 10;
    const auto isWaveOn = [](int wave) {
        return [wave] {
            const Ref<GameControl> control = GameControl::Instance();
            const Ref<DefenseTrigger> defence = control ? control->defenseTrigger : nullptr;
            const Ref<MonsterGeneratorManager> waves = defence ? defence->node->Get<MonsterGeneratorManager>() : nullptr;
            return waves && waves->waveID >= wave;
        };
    };
    Pilot::Engage(session);
    const bool isLookingAway = session.WaitUntil(isWaveOn(kBruteWave), kLongestApproach);
    session.Wait(kWaveOutSeconds);
    Pilot::Disengage(session);
    if (!isLookingAway) return false;
    const float start = Time::RealNow();
    if (!session.WaitUntil(IsShown("GameRessurectPanel.OnClose"), kLongestLookAway)) return false;
    if (session.WaitUntil(IsShown("GameRessurectPanel.AndroidRessuect"), kPageSeconds)) {
        session.Wait(kPageSeconds);
        LookAt(session, "lost-revive-video");
        TapFirstOf(session, {"GameRessurectPanel.AndroidRessuect"});
        session.WaitUntil([] { return local::LocalCard::IsVideoShown(); }, kPageSeconds);
        if (!session.WaitUntil([] { return !local::LocalCard::IsShown() && Master::GameState() == GameState::Running; },
                               kLongestVideo))
            throw Failure(fmt::format("the ward's video revive did not bring the run back\n{}", DescribeScreen()));
        session.Wait(kRiseSeconds);
        LookAt(session, "lost-ward-revived");
        fmt::print("level {}: the ward fell {} s into the third wave, revived by the video\n", kLostLevel,
                   static_cast<int>(Time::RealNow() - start));
        Pilot::Engage(session);
        const bool isLookingAwayAgain = session.WaitUntil(isWaveOn(kQueenWave), kLongestApproach);
        session.Wait(kWaveOutSeconds);
        Pilot::Disengage(session);
        if (!isLookingAwayAgain || !session.WaitUntil(IsShown("GameRessurectPanel.OnClose"), kLongestWearDown))
            return false;
        const bool hasHeroFallen = !(DefenseProtectObj::instance && DefenseProtectObj::instance->isDead);
        if (hasHeroFallen && session.WaitUntil(IsShown("GameRessurectPanel.OnResurrection"), kPageSeconds)) {
            session.Wait(kPageSeconds);
            TapFirstOf(session, {"GameRessurectPanel.OnResurrection"});
            if (!session.WaitUntil([] { return Master::GameState() == GameState::Running; }, kLongestRevive))
                throw Failure(fmt::format("the hero's revive did not bring the run back\n{}", DescribeScreen()));
            session.Wait(kRiseSeconds);
            LookAt(session, "lost-hero-revived");
            fmt::print("level {}: the hero fell {} s into the third wave, revived{}\n", kLostLevel,
                       static_cast<int>(Time::RealNow() - start), IsVip() ? " by the VIP pass" : "");
            if (!session.WaitUntil(IsShown("GameRessurectPanel.OnClose"), kLongestWearDown)) return false;
        }
    }
    const bool isWardDead = DefenseProtectObj::instance && DefenseProtectObj::instance->isDead;
    session.Wait(kPageSeconds);
    LookAt(session, "lost-revive");
    DeclineRevive(session);
    session.Wait(kResultSeconds);
    LookAt(session, "lost-result");
    // A patron reaches for the extra reward, as on every result; a lost level has none to give, and the result says so.
    if (IsVip() && TapFirstOf(session, {"GameResultUI.ShowVip"})) {
        session.Wait(1);
        LookAt(session, "lost-result-vip");
    }
    fmt::print("level {}: lost {} s into the third wave, the {} fell, revive declined\n", kLostLevel,
               static_cast<int>(Time::RealNow() - start), isWardDead ? "ward" : "hero");
    TapFirstOf(session, {"GameResultUI.OnPlayOn"});
    return true;
}

/// A while into the run on his seventh level, a call comes in and the game goes to the background, which pauses the run
/// under the pause panel. Back from the call, he goes on from the panel. Returns the seconds that the run took meanwhile.
int TakeCall(Session& session) {
    constexpr float kLeadIn = 30;
    constexpr float kCallSeconds = 5;
    constexpr float kLongestResume = 10;
    const float start = Time::RealNow();
    Pilot::Engage(session);
    session.Wait(kLeadIn);
    Pilot::Disengage(session);
    engine::Input::Push({.kind = engine::InputEvent::Kind::FocusLost});
    session.Wait(kCallSeconds);
    engine::Input::Push({.kind = engine::InputEvent::Kind::FocusGained});
    if (!session.WaitUntil(IsShown("PauseUI.ContinueGame"), kPageSeconds * 2))
        throw Failure(fmt::format("the run went on behind the call\n{}", DescribeScreen()));
    session.Wait(kPageSeconds);
    LookAt(session, "call-paused");
    TapFirstOf(session, {"PauseUI.ContinueGame"});
    if (!session.WaitUntil([] { return Master::GameState() == GameState::Running; }, kLongestResume))
        throw Failure(fmt::format("the run did not go on after the call\n{}", DescribeScreen()));
    const int seconds = static_cast<int>(Time::RealNow() - start);
    fmt::print("level {}: paused by a call at {} s, and went on\n", kCallLevel, static_cast<int>(kLeadIn));
    return seconds;
}

/// While the hero's gun is out as a run opens, or as he revives, the run screen offers him double damage for a video,
/// once a run. The first time he meets it he takes it: he watches the video to its end and goes on from the pause.
/// Returns the seconds that the run took meanwhile.
int TakeDoubleDamage(Session& session) {
    constexpr float kLongestOffer = 8;
    constexpr float kLongestVideo = 60;
    constexpr float kLongestResume = 10;
    const float start = Time::RealNow();
    const auto seconds = [&] { return static_cast<int>(Time::RealNow() - start); };
    Pilot::Engage(session);
    if (!session.WaitUntil(IsShown("GameRunUI.OnClickDoubleShootGift"), kLongestOffer)) return seconds();
    Pilot::Disengage(session);
    TapFirstOf(session, {"GameRunUI.OnClickDoubleShootGift"});
    session.WaitUntil([] { return local::LocalCard::IsVideoShown(); }, kPageSeconds);
    if (!session.WaitUntil([] { return !local::LocalCard::IsShown(); }, kLongestVideo))
        throw Failure(fmt::format("the double damage's video did not end\n{}", DescribeScreen()));
    session.Wait(kPageSeconds);
    LookAt(session, "double-damage-taken");
    if (!session.WaitUntil(IsShown("PauseUI.ContinueGame"), kPageSeconds) || !TapFirstOf(session, {"PauseUI.ContinueGame"}) ||
        !session.WaitUntil([] { return Master::GameState() == GameState::Running; }, kLongestResume))
        throw Failure(fmt::format("the run did not go on after the double damage\n{}", DescribeScreen()));
    fmt::print("double damage taken at {} s\n", seconds());
    return seconds();
}

/// A hero on trial is bought at his first level and may be too weak yet for the level that he is tried on (a boss that
/// his gun hardly scratches). If he falls there, the player declines the revive, looks at the lost result and leaves
/// it by its way back, for the hub, where he turns to his main hero and sets out on the level again. Returns whether
/// the trial was lost so.
bool GiveUpTrial(Session& session, int level) {
    constexpr float kResultSeconds = 3;
    if (trial.hero == 0 || PlayedHero() != trial.hero) return false;
    if (!session.WaitUntil(IsShown("GameRessurectPanel.OnClose"), kPageSeconds * 2)) return false;
    session.Wait(kPageSeconds);
    DeclineRevive(session);
    session.Wait(kResultSeconds);
    fmt::print("hero {}: fell on level {}, which the main hero plays again\n", trial.hero, level);
    return true;  // the way on from here leads back through the hub
}

/// He stays on a won level's result until its stars are in, the spark has settled on them and the confetti has come
/// round once, before he goes on.
void LookAtWonResult(Session& session, int level) {
    constexpr float kResultSeconds = 3.5f;
    if (!session.WaitUntil(IsShown("GameResultUI.OnClose"), kPageSeconds * 2)) return;
    session.Wait(kResultSeconds);
    if (level == 1) LookAt(session, "won-result");
}

void LaunchAndConsent(Session& session) {
    session.Launch();
    RunLine(session, "until widget MainPanel/Consent");
    RunLine(session, "wait 1");
    RunLine(session, "tap MainPanel/Consent");
}

/// On the title he opens the settings from the gear and tries the sound button: the music stops, and at a second
/// press comes back. He closes the settings again.
void TrySound(Session& session) {
    if (!TapFirstOf(session, {"MainUI.OnSetupButtonClick"}) || !session.WaitUntil(IsShown("MainUI.OnSoundButtonClick"), kPageSeconds * 2))
        return;
    session.Wait(kPageSeconds / 2);
    TapFirstOf(session, {"MainUI.OnSoundButtonClick"});
    session.Wait(kPageSeconds);
    LookAt(session, "title-muted");
    TapFirstOf(session, {"MainUI.OnSoundButtonClick"});
    session.Wait(kPageSeconds);
    TapFirstOf(session, {"MainUI.OnSetupButtonClick"});
    session.Wait(kPageSeconds / 2);
}

void PlayCampaign(Session& session, const std::vector<std::string>&) {
    LaunchAndConsent(session);
    TrySound(session);
    bool hasTakenDoubleDamage = false;
    for (int level = 1; level <= ModelLevelManager::instance()->getLevelNumber(); ++level) {
        session.Note("level", level);
        session.Note("won", false);
        GoToLevel(session, level);
        if (level == kLostLevel && LoseOnce(session)) GoToLevel(session, level);
        session.Note("hero", PlayedHero());
        session.Note("hero_level", ItemManager::instance->GetItem(PlayedHero()).Level());
        const LevelOutcome fall = level == kFallLevel ? FallOnce(session) : LevelOutcome{};
        int seconds = fall.seconds;
        if (!hasTakenDoubleDamage && HasRunBegun()) {
            seconds += TakeDoubleDamage(session);
            hasTakenDoubleDamage = CommonDefine::FreeDoubleShootGiftCount.Get() > 0;
        }
        if (level == kCallLevel) seconds += TakeCall(session);
        const LevelOutcome lapse = level == kBoxLapseLevel ? LetBoxLapse(session) : LevelOutcome{};
        const LevelOutcome blow = TakeFirstBlow(session, level);
        LevelOutcome outcome = PlayRun(session);
        if (!outcome.isWon && GiveUpTrial(session, level)) {
            GoToLevel(session, level);
            session.Note("hero", PlayedHero());
            session.Note("hero_level", ItemManager::instance->GetItem(PlayedHero()).Level());
            outcome = PlayRun(session);
        }
        outcome.seconds += seconds + lapse.seconds;
        outcome.hits += fall.hits + lapse.hits;
        outcome.seconds += blow.seconds, outcome.hits += blow.hits;
        if (!outcome.isWon) throw Failure(fmt::format("level {} was not won, {} of its goal, {} s", level, outcome.count, outcome.seconds));
        fmt::print("level {}: {} stars, {} hits, {} s, hero {} level {}, {} coins, {} diamonds\n", level,
                   AwaitStars(session, level), outcome.hits, outcome.seconds, PlayedHero(),
                   ItemManager::instance->GetItem(PlayedHero()).Level(), Coins(),
                   ItemManager::instance->GetItem(ItemID::Diamond).Count());
        session.Note("won", true);
        session.Note("stars", ModelLevelManager::instance()->getAllStarNumbers());
        LookAtWonResult(session, level);
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kBreakSeconds));
    }
}

/// The game's, without what the driver keeps of the frames it timed.
int HeapKilobytes(const Session& session) {
    const auto heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd - session.RecordBytes()) / 1024);
}

/// Plays the first level again and again. What is held at the last result must be what was held at the third.
void RepeatRuns(Session& session, const std::vector<std::string>& arguments) {
    constexpr int kWarmRuns = 3;
    constexpr float kMostGrowth = 1.01f;
    LaunchAndConsent(session);
    int warmNodes = 0, warmHeap = 0, nodes = 0, heap = 0;
    for (int run = 1; run <= Arguments(arguments).Whole(0); ++run) {
        GoToLevel(session, 1);
        RunLine(session, "win");
        RunLine(session, "until panel GameResultPanel");
        session.Wait(4);
        nodes = engine::Scenes::NodeCount();
        heap = HeapKilobytes(session);
        fmt::print("run {}: {} nodes, {} KB of heap\n", run, nodes, heap);
        std::fflush(stdout);
        if (run <= kWarmRuns) warmNodes = nodes, warmHeap = heap;
        RunLine(session, "key Escape");
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kBreakSeconds));
    }
    if (nodes > warmNodes * kMostGrowth || heap > warmHeap * kMostGrowth)
        throw Failure("the runs leave something behind");
}

const Verb kGo("go", [](Session& session, Arguments words) { GoToLevel(session, words.Whole(0)); });

const Command kRepeat("repeat RUNS", "plays level 1 that often; nodes and memory must not grow", &RepeatRuns);

const Command kCampaign("campaign", "the pilot plays every level in turn, through the menus", &PlayCampaign);

}  // namespace
}  // namespace lumenar::drive
