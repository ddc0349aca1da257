/*
 * Draws a level's node for a given newest open level, animates the way that leads on from it, and
 * answers a press by entering the level or telling why it stays shut. RefreshLevel has to come
 * first, because it fetches the message that the type icon, the boss model and the start page
 * read. RefreshLine lays out the way separately, and the lighting animation copies those segments
 * and grows the copies to the same height. Effects added at run time are kept in fields, so that a
 * redraw reuses or removes them instead of piling up more.
 */
#include "ui/menu/map/LevelItem.h"

#include <numbers>

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/challenges/ChallengePanel.h"
#include "ui/menu/map/GameLevelsPanel.h"

namespace lumenar {
namespace {

const Register<LevelItem, SpecialLevelItem> kRegistered;

// The first sprite marks a way already passed, the second one that still lies ahead.
constexpr const char* kLitWay = "xuanguan_huajiantou";
constexpr const char* kDarkWay = "xuanguan_huijiantou";
// Units of height per second, before the copy's scale: a segment 125 high fills in 0.625 seconds.
constexpr float kLightSpeed = 200;
constexpr int kStartPageDepth = 150;
constexpr int kChallengeDepth = 300;
constexpr int kOpenedFromMap = 0;

// Drops the depth, so that lengths and angles are worked out in the plane of the map.
Vec2 PlaceOf(Ref<Node> widget) { return {widget->LocalPosition().x, widget->LocalPosition().y}; }
Ref<engine::Frame> FrameOf(Ref<engine::Picture> picture) { return picture->node->Get<engine::Frame>(); }

}  // namespace

void LevelItem::Describe(Type<LevelItem>& type) {
    type.Field("levelStatus", &LevelItem::levelStatus)
        .Field("typeIcon", &LevelItem::typeIcon)
        .Field("BossModelPos", &LevelItem::BossModelPos)
        .Field("BossLevelIcon", &LevelItem::BossLevelIcon)
        .Field("levelIdLabel", &LevelItem::levelIdLabel)
        .Field("line", &LevelItem::line)
        .Field("line2", &LevelItem::line2)
        .Field("stars", &LevelItem::stars)
        .Field("closeObj", &LevelItem::closeObj)
        .Field("levelId", &LevelItem::levelId)
        .Field("levelNumSelect", &LevelItem::levelNumSelect)
        .Field("levelNumUnselect", &LevelItem::levelNumUnselect)
        .Field("newLevelEffectPrefab", &LevelItem::newLevelEffectPrefab)
        .Field("rotBacPrefab", &LevelItem::rotBacPrefab)
        .Field("middlePos", &LevelItem::middlePos)
        .Field("isShowBossEffect", &LevelItem::isShowBossEffect)
        .Field("spFinger", &LevelItem::spFinger)
        .Field("normalcale", &LevelItem::normalcale)
        .Field("lineWidth", &LevelItem::lineWidth)
        .Method("StartGame", &LevelItem::StartGame);
}

// Takes the newest level from the manager; the overload lets a caller draw the node as it looks at
// some other level.
void LevelItem::RefreshLevel() { RefreshLevel(ModelLevelManager::instance()->lastLevelIndex()); }

void LevelItem::RefreshLevel(int newestLevel) {
    // Kept for later: the type icon, the boss model and OpenStartPage all read this copy.
    mes = ModelLevelManager::instance()->getModelLevelSimpleMessage(levelId);
    // One template serves every node, so both number styles take the node's number here.
    for (const auto& label : {levelIdLabel, levelNumSelect, levelNumUnselect}) label->text = engine::ToText(levelId);
    RefreshStars();
    // With 12 as the newest level, node 13 gets the lock, node 12 the highlighted base, and node
    // 11 the plain base with a lit way.
    closeObj->SetActive(levelId > newestLevel);

    const bool isNewest = levelId == newestLevel;
    ImageUtil::SetSprite(levelStatus, isNewest ? "xuanguan_dizuo2" : "xuanguan_dizuo");
    SetLevelNums(isNewest);
    if (isNewest) {
        ShowNewLevelEffect();
        ShowLastLvelTextAni();
    } else {
        // Once the newest level has moved on, this effect is hidden for reuse, while the one on
        // the base is destroyed.
        if (newLevelEffect) newLevelEffect->SetActive(false);
        HideLastLevelAni();
    }

    for (const auto& segment : {line, line2}) ImageUtil::SetSprite(segment, levelId < newestLevel ? kLitWay : kDarkWay);
    // Nodes 10, 20 and so on close a page, so the segment that starts at them is hidden.
    line->node->SetActive(levelId % GameLevelsPanel::kLevelsPerPage != 0);
    if (spFinger) spFinger->SetActive(false);
    // The segments' own sprites now show the state, so copies left by an animation are removed;
    // LightTheWay notices this and ends its loops.
    for (const auto& lit : {openLine1, openLine2}) {
        if (lit) lit->node->Destroy();
    }
    RefreshTypeIcon();
}

void LevelItem::RefreshTypeIcon() {
    if (!mes.Full_Message) return;
    switch (mes.Full_Message->GoalType()) {
        case LevelType::KillEnemy:
        case LevelType::GetPickUp: return ImageUtil::SetSprite(typeIcon, "xuanguan_paokutubiao");
        case LevelType::Protect: return ImageUtil::SetSprite(typeIcon, "xuanguan_feixingtubiao");
        case LevelType::KillSpecialEnemy: return ImageUtil::SetSprite(typeIcon, "xuanguan_shejitubiao");
        case LevelType::KillBoss: return ShowBoss();
        default: return;
    }
}

void LevelItem::ShowBoss() {
    typeIcon->node->SetActive(false);
    BossLevelIcon->SetActive(true);
    // A node can be redrawn many times, and emptying the holder first keeps boss models from
    // stacking up in it.
    UI_TransformExtension::DeleteAllChild(BossModelPos);
    const std::string path = "ModelLevel/" + mes.Full_Message->iconSpriteName;
    if (const Ref<Template> model = Templates::Load(path)) {
        UI_TransformExtension::AddChild(BossModelPos, model);
    } else {
        engine::Log::Info("Resources/" + path + "未找到！！！");
    }
}

void LevelItem::RefreshStars() {
    // Switches off the parent of the first star, and with it whatever hangs there; a node without
    // stars is left alone.
    if (!stars.empty()) stars.front()->node->Parent()->SetActive(false);
}

void LevelItem::SetLevelNums(bool isLast) {
    levelNumSelect->node->SetActive(isLast);
    levelNumUnselect->node->SetActive(!isLast);
}

void LevelItem::ShowNewLevelEffect() {
    if (isShowBossEffect) return;
    // Created on first need and kept, so later draws just switch it on again.
    if (!newLevelEffect) newLevelEffect = UI_TransformExtension::AddChild(node, newLevelEffectPrefab);
    newLevelEffect->SetActive(true);
}

void LevelItem::ShowLastLvelTextAni() {
    if (rotBac) return;
    rotBac = UI_TransformExtension::AddChild(levelStatus->node, rotBacPrefab);
    // As the first child of the base it is drawn beneath the others.
    rotBac->SetAsFirstSibling();
}

void LevelItem::HideLastLevelAni() {
    // The field is emptied as the node goes, so ShowLastLvelTextAni can build a new one later.
    if (rotBac) std::exchange(rotBac, nullptr)->Destroy();
}

void LevelItem::RefreshLine(Ref<LevelItem> next) {
    // middlePos is measured from the node, so the sum gives the bend in the space of the node's
    // parent. The next node must be a sibling, or its place would count in another space.
    const Vec2 bend = PlaceOf(node) + PlaceOf(middlePos);
    ResetOneLine(line, PlaceOf(node), bend);
    ResetOneLine(line2, bend, PlaceOf(next->node));
}

void LevelItem::ResetOneLine(Ref<engine::Picture> segment, Vec2 start, Vec2 end) {
    const float length = std::hypot(end.x - start.x, end.y - start.y);
    // The segment is drawn at the scale normalcale, so its height is divided by it: a distance of
    // 100 at 0.8 gives a height of 125, which covers 100 on the map.
    FrameOf(segment)->SetSize({static_cast<float>(lineWidth), std::trunc(length / normalcale)});
    segment->node->SetLocalEuler({0, 0, GetAngle(start, end)});
    // The very last level has no next node to lead to.
    segment->node->SetActive(levelId != ModelLevelManager::instance()->getLevelLength());
}

float LevelItem::GetAngle(Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    // The segments point up unturned: a vertical way turned a quarter would be drawn sideways.
    if (way.x == 0) return way.y < 0 ? 180 : 0;
    // The arctangent cannot tell a way from its opposite, so the sign of x picks the offset. Up
    // and right (1, 1) gives 45 + 270 = 315, an eighth of a turn clockwise; down and left (-1, -1)
    // gives 45 + 90 = 135.
    return std::atan(way.y / way.x) * 180 / std::numbers::pi_v<float> + (way.x > 0 ? 270.0f : 90.0f);
}

void LevelItem::PlayNextLevelTween(CallBack_Void onLit, Ref<LevelItem> previous) {
    VelkoLog::Log("Play new Level ani");
    callBack = std::move(onLit);
    lastLevel = previous;
    // Both copies must exist before the routine starts, because it takes them from the fields at
    // its beginning.
    openLine1 = AddOpenLine(line);
    openLine2 = AddOpenLine(line2);
    StartRoutine(LightTheWay());
}

Ref<engine::Picture> LevelItem::AddOpenLine(Ref<engine::Picture> segment) {
    const Ref<Node> copy = UI_TransformExtension::AddChild(node, segment->node, normalcale);
    // Over the dark way, but under the base.
    copy->SetSiblingIndex(levelStatus->node->SiblingIndex());
    copy->SetPosition(segment->node->Position());
    copy->SetRotation(segment->node->Rotation());
    const Ref<engine::Picture> lit = copy->Get<engine::Picture>();
    ImageUtil::SetSprite(lit, kLitWay);
    // Starts without height and grows to that of the dark segment, which ResetOneLine must have
    // sized before.
    FrameOf(lit)->SetSize({static_cast<float>(lineWidth), 0});
    return lit;
}

Routine LevelItem::LightTheWay() {
    const std::array segments{std::pair{openLine1, line}, std::pair{openLine2, line2}};
    // The second segment waits until the first is full, so the light runs from the node to the
    // bend and then onward.
    for (const auto& [lit, dark] : segments) {
        // A redraw of the map takes the lit copies away.
        while (lit && FrameOf(lit)->Height() < FrameOf(dark)->Height()) {
            FrameOf(lit)->SetHeight(FrameOf(lit)->Height() + kLightSpeed * Time::Delta());
            co_await NextFrame();
        }
    }
    // Reached as well when a redraw has cut the loops short, so the caller's next step is not
    // lost.
    if (callBack) callBack();
    if (GameLevelsPanel::instance) GameLevelsPanel::instance->ShowOpenNewLevelEffect(levelId + 1);
}

void LevelItem::StartGame() {
    MusicManager::PlayBtnClick();
    // enterGame is given no level, so the current one is set first; it stays set even when the
    // entry is refused.
    ModelLevelManager::instance()->SetCurLevelID(levelId);
    GameLevelsPanel::LogButton(fmt::format("打开关卡{}", levelId));
    UIManager& panels = *UIManager::instance;
    switch (ModelLevelManager::instance()->enterGame()) {
        case EnterGameResult::Success: return OpenStartPage();
        case EnterGameResult::Last_Level_Not_Complete: return panels.showAlertTip(LanguageManager::GetString("上一关尚未通过，无法进入游戏！"));
        case EnterGameResult::Lock_Physical: return panels.showAlertTip("体力不足，无法进入关卡！");
        case EnterGameResult::Lock_Star: return panels.showAlertTip("已获得星星数不足，无法开启本关卡！");
    }
}

void LevelItem::OpenStartPage() {
    if (!mes.Full_Message) return;
    // Written before the panel opens, so that the values are in place by the time it appears.
    NXUIInterface::instance->curLvType = mes.Full_Message->GoalType();
    NXUIInterface::instance->curChId = -1;
    GameDataManager::setVal(G_DataType::Game_Level, levelId);
    UIManager::instance->ShowPanel(PanelNames::DemoStartPanel(), kStartPageDepth);
}

void SpecialLevelItem::Describe(Type<SpecialLevelItem>& type) {
    type.Field("ChId", &SpecialLevelItem::ChId)
        .Method("OpenChallenge", &SpecialLevelItem::OpenChallenge);
}

void SpecialLevelItem::OpenChallenge() {
    GameLevelsPanel::LogButton("精英挑战按钮");
    MusicManager::PlayBtnClick();
    ChallengePanel::Show(ModelLevelManager::instance()->GetSpecialMessage(ChId), kOpenedFromMap, kChallengeDepth);
}

}  // namespace lumenar
