/*
 * Draws the stove's moving parts: winners' lines, component cells and drifting prizes. A cell
 * shows what the player holds and, on request, sends a copy of its icon spiralling into the
 * target; the callback at its end lets the page go on with the assembly. A drifting prize takes
 * its size from its distance to the centre and draws a new prize from ElectricManager whenever it
 * is back at the start.
 */
#include "ui/menu/stove/StoveWidgets.h"

#include "ui/framework/effects/SimpleTweenAni.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/menu/stove/ElectricManager.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<StoveRewardInfo, ElectricCountItem, ElectricAniItem> kRegistered;

constexpr Color kMissingTint{150 / 255.f, 150 / 255.f, 151 / 255.f};
constexpr Color kNoOutline{0, 0, 0, 0}, kCommonOutline{0, 1, 0}, kRareOutline{1, 0.92f, 0.016f};
constexpr float kStartZone = 0.1f;
constexpr float kPrizeSize = 110;
constexpr int kNoticeDepth = 300;

}  // namespace

void StoveRewardInfo::Describe(Type<StoveRewardInfo>& type) {
    type.Field("nameInfo", &StoveRewardInfo::nameInfo)
        .Field("itemInfo", &StoveRewardInfo::itemInfo);
}

void StoveRewardInfo::Init(const std::string& name, int itemId) {
    const Item& item = Holdings::Of(itemId);
    nameInfo->text = name;
    itemInfo->text = item.name;
    // Quality 0 gets a fully transparent outline, 1 a green one, and everything else the yellow.
    itemInfo->outlineColor = item.quality == 0 ? kNoOutline : item.quality == 1 ? kCommonOutline : kRareOutline;
}

void ElectricCountItem::Describe(Type<ElectricCountItem>& type) {
    type.Field("itemId", &ElectricCountItem::itemId)
        .Field("countLabel", &ElectricCountItem::countLabel)
        .Field("iconSprite", &ElectricCountItem::iconSprite)
        .Field("target", &ElectricCountItem::target)
        .Field("rotateSpeed", &ElectricCountItem::rotateSpeed)
        .Field("disSpeed", &ElectricCountItem::disSpeed)
        .Field("scaleSpeed", &ElectricCountItem::scaleSpeed)
        .Field("finalDistance", &ElectricCountItem::finalDistance);
}

void ElectricCountItem::Init() {
    // A chip stands in only for a component that isn't owned. With neither, the component's own
    // icon is shown, greyed and with a 0.
    const bool usesChips = !Holdings::Owns(itemId) && Holdings::Owns(ElectricManager::kChip);
    const Item& shown = Holdings::Of(usesChips ? ElectricManager::kChip : itemId);
    ImageUtil::SetSprite(iconSprite, shown.spriteName);
    iconSprite->color = shown.Count() > 0 ? Color::White() : kMissingTint;
    countLabel->text = shown.Count() > 0 ? fmt::format("{}/1", shown.Count()) : "0";
}

void ElectricCountItem::ShowCostAni(CallBack_Void callback) {
    callBack = std::move(callback);
    // A flight still under way is dropped, and its callback, already replaced above, never comes.
    if (copy) copy->Destroy();
    copy = UI_TransformExtension::AddChild(iconSprite->node, iconSprite->node);
}

void ElectricCountItem::Step() {
    if (!copy) return;
    // The copy is a child of the icon, so the target is brought into the icon's space before
    // distances are compared.
    const Vec3 centre = copy->Parent()->InverseTransformPoint(target->Position());
    if ((copy->LocalPosition() - centre).Length() < finalDistance) {
        // The copy is let go before the callback runs, so whatever the callback does to this cell
        // finds no flight under way.
        std::exchange(copy, nullptr)->Destroy();
        if (callBack) callBack();
        return;
    }
    copy->RotateAround(target->Position(), Vec3::Forward(), rotateSpeed * Time::Delta());
    copy->SetLocalScale(copy->LocalScale() - Vec3::One() * scaleSpeed * Time::Delta());
    // Turning alone would circle the target for ever; this pull makes the circle a spiral. With
    // the default speed of 1, a copy that starts 0.65 away arrives after about 0.6 seconds.
    copy->SetLocalPosition(MoveTowards(copy->LocalPosition(), centre, disSpeed * Time::Delta()));
}

void ElectricCountItem::OnDisabled() {
    // Nothing has been spent yet, so closing the page calls the assembly off.
    if (copy) std::exchange(copy, nullptr)->Destroy();
}

void ElectricAniItem::Describe(Type<ElectricAniItem>& type) {
    type.Field("tpAni", &ElectricAniItem::tpAni)
        .Field("iconSprite", &ElectricAniItem::iconSprite)
        .Field("maxTime", &ElectricAniItem::maxTime)
        .Field("minTime", &ElectricAniItem::minTime)
        .Field("startScale", &ElectricAniItem::startScale)
        .Field("isScaleChange", &ElectricAniItem::isScaleChange)
        .Method("ShowRewardDes", &ElectricAniItem::ShowRewardDes)
        .Method("GoAway", &ElectricAniItem::GoAway)
        .Method("ShowAni", &ElectricAniItem::ShowAni);
}

void ElectricAniItem::Step() {
    const float wholeWay = tpAni->to.WithZ(0).Length();
    // Switching isScaleChange off stops the new prizes and durations too, not just the growth. A
    // target at the centre would mean a division by zero below.
    if (!isScaleChange || wholeWay == 0) return;
    const float progress = node->LocalPosition().WithZ(0).Length() / wholeWay;
    // The first tenth of the way counts as the start. hasSetDuration holds while the prize is
    // inside it, otherwise the tween would restart in every frame and never get out.
    if (progress <= kStartZone && !hasSetDuration) {
        tpAni->duration = Random::Float(minTime, maxTime);
        // A running tween keeps the duration it was built with.
        tpAni->StartAni();
        ChangeRewardMessage();
    }
    hasSetDuration = progress <= kStartZone;
    // Grows evenly with the distance: with a startScale of 0.2, a quarter of the way gives 0.2 +
    // 0.25 * 0.8 = 0.4, and the end gives 1.
    node->SetLocalScale(Vec3::One() * (startScale + progress * (1 - startScale)));
}

void ElectricAniItem::ChangeRewardMessage() {
    if (ElectricManager::instance) reward = ElectricManager::instance->GetRandomRewardItem();
    // Without a drawn row the icon keeps its last picture. The row is held by a shared pointer, so
    // it outlives a reload of the table.
    if (reward) ShowIcon(iconSprite, reward->spriteName, kPrizeSize);
}

void ElectricAniItem::ShowRewardDes() {
    if (reward) NoticeUI::Show(reward->desrection, nullptr, nullptr, false, kNoticeDepth);
}

}  // namespace lumenar
