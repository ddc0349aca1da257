/*
 * Stops the run to let the player summon the current mech, buying it first if Show was told so.
 * CallArmor is the way to the summon for both cases, as a successful purchase calls it too. There
 * are two ways out: CallArmor destroys the panel at once and resumes the run, while OnClose
 * resumes it and starts the closing animation, whose end destroys the panel through OnEventOver.
 */
#include "ui/collection/mechs/CallArmorPanel.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/mechs/UIArmorModelController.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<CallArmorPanel> kRegistered;

constexpr PayPos kPayPos{57};
// The last level on which a mech may be summoned without owning it: level 3 still allows it, level
// 4 does not.
constexpr int kLastLevelOnLoan = 3;

void DestroyPanel() { UIManager::instance->HidePanel(PanelNames::CallArmorPanel, true); }

}  // namespace

void CallArmorPanel::Describe(Type<CallArmorPanel>& type) {
    type.Field("panelAnimator", &CallArmorPanel::panelAnimator)
        .Field("priceItem", &CallArmorPanel::priceItem)
        .Field("callObj", &CallArmorPanel::callObj)
        .Field("buyObj", &CallArmorPanel::buyObj)
        .Field("guidObj", &CallArmorPanel::guidObj)
        .Field("armorPos", &CallArmorPanel::armorPos)
        .Field("armorNameText", &CallArmorPanel::armorNameText)
        .Method("CallArmor", &CallArmorPanel::CallArmor)
        .Method("OnBuyArmor", &CallArmorPanel::OnBuyArmor)
        .Method("OnClose", &CallArmorPanel::OnClose)
        .Method("OnEventOver", &CallArmorPanel::OnEventOver);
}

void CallArmorPanel::Show(bool canBuy) {
    UIManager::instance->ShowPanel(PanelNames::CallArmorPanel, 0);
    // RefreshPage reads canBuy to choose between the two layouts, so it has to be set first.
    instance->canBuy = canBuy;
    instance->RefreshPage();
    Game().PauseGame();
    MusicManager::PlayTutorialSound(1);
}

int CallArmorPanel::BuyPriceId() const {
    const auto mech = UIArmorManager::instance->GetArmorConfig(armorId);
    // A mech without a config yields kNoPriceId, so both the price display and the purchase
    // receive an id.
    return mech ? mech->buyPrice : kNoPriceId;
}

void CallArmorPanel::RefreshPage() {
    if (NXUIInterface::instance->IsCallArmorTutorial()) {
        guidObj->SetActive(true);
        // Marked as soon as the guide appears, without waiting for the player to summon.
        NXUIInterface::instance->MarkIsCallArmorTutorial();
    }
    if (armorModel) armorModel->Destroy();
    armorId = UIArmorManager::GetCurWeaponId();
    armorNameText->SetText(Holdings::Of(armorId).name);
    armorModel = UIArmorModelController::Present(armorPos, armorId, Holdings::LevelOf(armorId));
    buyObj->SetActive(canBuy);
    callObj->SetActive(!canBuy);
    // The summon layout has no price to show and does not trigger the "PlayBig" animation.
    if (!canBuy) return;
    panelAnimator->SetTrigger("PlayBig");
    priceItem->Refresh(BuyPriceId());
}

void CallArmorPanel::CallArmor() {
    MusicManager::PlayBtnClick();
    if (!Holdings::Owns(armorId) && ModelLevelManager::instance()->CurLevelID() > kLastLevelOnLoan) {
        MusicManager::PlayNotArmor();
        UIManager::instance->showAlertTip("未拥有机甲，购买后即可召唤。");
        // OnClose refuses only for an owned mech, so on this path it does close the panel and
        // resume the run.
        return OnClose();
    }
    Game().CallWeapon();
    MusicManager::StopUIMusic();
    DestroyPanel();
    Game().ResumeGame();
}

void CallArmorPanel::OnBuyArmor() {
    PayTools::BuyItem(armorId, BuyPriceId(), 1, kPayPos, [this](bool isBought) {
        // A failed purchase leaves the panel open and the run paused, so the player can try again
        // or close.
        if (isBought) CallArmor();
    });
}

void CallArmorPanel::OnClose() {
    // Returning here keeps the run paused: a player who owns the mech can leave only by summoning
    // it.
    if (Holdings::Owns(armorId)) return UIManager::instance->showAlertTip("请召唤机甲");
    MusicManager::PlayBtnClick();
    // The panel must survive until this animation ends, so it is not destroyed here.
    panelAnimator->SetTrigger("PlaySmall");
    Game().ResumeGame();
}

void CallArmorPanel::OnEventOver() {
    VelkoLog::Log("OnEventOver");
    DestroyPanel();
}

}  // namespace lumenar
