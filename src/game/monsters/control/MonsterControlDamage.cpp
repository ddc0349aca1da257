// How a monster loses its health, and how it ends.
#include "game/monsters/control/MonsterControl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/storage/Preferences.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/control/MonsterVariables.h"
#include "game/monsters/health/AttackPointCtrl.h"
#include "game/monsters/health/HPBarCtrl.h"
#include "game/obstacles/pickups/EnemyLostItemManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/GuidUI.h"

namespace lumenar {
namespace {

constexpr float kFlashTime = 0.2f;
constexpr float kSkillProtection = 5;
/// A skill counts again when less than this is left of the protection.
constexpr float kSkillProtectionSlack = 0.1f;
constexpr float kBreakingDamage = 10000;
constexpr float kRemoteControlDamage = 3;
constexpr float kTutorialDelay = 0.2f;
/// Saves hold it in the plain store.
constexpr std::string_view kWeakPointTutorialKey = "TutorialStep_WeakPoint";

Ref<Node> TargetProgress() { return GameRunUI::instance ? GameRunUI::instance->TargetProgress : nullptr; }

}  // namespace

void MonsterControl::OnBulletHurt(float damage) {
    const PlayerControl& hero = *PlayerControl::Instance();
    // A hero exactly at hurtDistance is already too far away for the bullet to count.
    if (isInvincible || Distance(hero.node->Position(), monsterTrans->Position()) >= hurtDistance) return;
    if (hero.character && hero.character->isShootDoubleDamage) damage *= 2;
    // The damage is zeroed instead of returning early, so a boss that cannot be hurt still flashes
    // and its graphs still receive the hurt event.
    if (isBoss && !bossCanBeHurt) damage = 0;

    for (const AiFSMConfig& config : aiFSMs) {
        // Each graph is told right after its own health drops, before the next graph is lowered; a
        // graph without a health variable gets no event. Interrupt works in two passes instead.
        if (LowerHealth(*config.aiFSM, damage)) config.aiFSM->SendEvent(monster_graph::kHurtEvent);
    }
    ShowHealth();
    ShowHurtEffect();
    if (targetCross) targetCross->SetActive(false);
    if (hos.empty()) return;
    // Restarts the countdown, so that rapid fire keeps the flash on: hits at 0 s and 0.1 s end it
    // at 0.3 s, not at 0.2 s.
    CancelCall("RestoreHO");
    CallAfter("RestoreHO", kFlashTime);
    SetFlash(true);
}

void MonsterControl::OnSkillHit() {
    // A counted hit sets the protection to 5, and further hits are ignored while 0.1 or more of it
    // is left.
    if (skillHurtProtectedTime >= kSkillProtectionSlack) return;
    const WeakPointConfig* band = CurrentBand();
    // The damage is whatever brings the boss to its band's lower bound: with 1000 full health, 700
    // left and a bound of 0.5 it loses 200. Without bands it loses nothing, but its graphs are
    // still interrupted.
    Interrupt(band ? std::max(curHealth - band->HpPercent * health, 0.0f) : 0);
    // Only the boss display follows a skill hit; the bar waits for the next shot. A graph that ended the boss in
    // answer to the interruption has hidden the display, which must stay hidden.
    if (isBoss && NXUIInterface::instance && node->IsActiveSelf()) {
        NXUIInterface::instance->SetBossHealth(curHealth, health, bossType);
    }
    ShowHurtEffect();
    skillHurtProtectedTime = kSkillProtection;
}

void MonsterControl::OnSkillKilled() {
    for (const AiFSMConfig& config : aiFSMs) {
        // Infinite damage always ends at 0 because LowerHealth clamps there. Graphs that are
        // switched off or keep no health are passed over and get no event.
        if (!config.aiFSM->IsEnabled() || !LowerHealth(*config.aiFSM, engine::kInfinity)) continue;
        // Shown before the event, since a graph may end the monster in answer to it and ShowHealth
        // does nothing for an inactive node.
        ShowHealth();
        config.aiFSM->SendEvent(monster_graph::kHurtEvent);
        ShowHurtEffect();
        if (targetCross) targetCross->SetActive(false);
    }
}

// The graph's variable is the source and curHealth its mirror, so both are written together. The
// result never falls below 0: 2 left minus 5 gives 0. Without the variable curHealth stays as it
// was.
bool MonsterControl::LowerHealth(engine::BehaviourGraph& graph, float amount) {
    const std::optional<float> before = graph.GetFloat(monster_graph::kHealth);
    if (!before) return false;
    curHealth = std::max(*before - amount, 0.0f);
    return graph.SetFloat(monster_graph::kHealth, curHealth);
}

void MonsterControl::Interrupt(float damage) {
    for (const AiFSMConfig& config : aiFSMs) LowerHealth(*config.aiFSM, damage);
    // The second pass lets a graph that reacts at once find the health of all graphs already
    // lowered. Unlike the hurt event, this one also reaches graphs that keep no health.
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SendEvent(monster_graph::kInterruptedEvent);
}

void MonsterControl::ShowHealth() {
    // A graph may have ended the monster in answer to the hit.
    if (!node->IsActiveSelf()) return;
    // A boss uses the interface's display and falls back to its own bar when there is no
    // interface. The check on health keeps the bar's share from dividing by zero.
    if (isBoss && NXUIInterface::instance) {
        NXUIInterface::instance->SetBossHealth(curHealth, health, bossType);
    } else if (HPBar && health > 0) {
        HPBar->SetValue(curHealth / health);
    }
}

void MonsterControl::ShowBossHealth() {
    if (NXUIInterface::instance) {
        isShowingBossHealth = true;
        NXUIInterface::instance->SetBossHealth(health, health, bossType);
    }
    const Ref<Node> progress = TargetProgress();
    // The goal display is hidden, and marked for restoring, only if it was visible; otherwise
    // HideBossHealth would bring up one that something else had hidden.
    if (!progress || !progress->IsActiveSelf()) return;
    progress->SetActive(false);
    needResumeTargetProgress = true;
}

void MonsterControl::HideBossHealth() {
    // Each flag is cleared as it is read, so a second call does nothing, and a monster that never
    // showed its health leaves the display alone.
    if (std::exchange(isShowingBossHealth, false) && NXUIInterface::instance) NXUIInterface::instance->HideBossHealth();
    if (std::exchange(needResumeTargetProgress, false) && TargetProgress()) TargetProgress()->SetActive(true);
}

void MonsterControl::ShowHurtEffect() {
    if (hurtEffect) Instantiate(hurtEffect, monsterTrans->Position(), Quat::Identity())->SetLocalScale(Vec3::One());
}

void MonsterControl::ShowHurtSpecialEffect(Vec3 /*showPos*/) {
    if (!specialHurtEffect || !showSpecialHurtEffectPos) return;
    Instantiate(specialHurtEffect, showSpecialHurtEffectPos->Position(), Quat::Identity());
}

void MonsterControl::ShowTargetCross() {
    if (targetCross) targetCross->SetActive(true);
}

// OnBulletHurt schedules and cancels this by its name as a string, so a rename has to change those
// strings too.
void MonsterControl::RestoreHO() { SetFlash(false); }

void MonsterControl::ResetHighlightObject() {
    for (Ref<engine::OutlineFlash> outline : hos) outline->color = onHitColor;
}

void MonsterControl::SetFlash(bool isOn) {
    ResetHighlightObject();
    for (Ref<engine::OutlineFlash> outline : hos) outline->isOn = isOn;
    const Ref<CameraFollow> rig = CameraFollow::Instance;
    if (!rig || !rig->highlightEffect) return;
    rig->highlightEffect->SetEnabled(isOn);
    rig->useHighlight = isOn;
}

const WeakPointConfig* MonsterControl::CurrentBand() const {
    if (weakPointCfg.empty()) {
        VelkoLog::Log(node->Name() + " has no weakPointCfg");
        return nullptr;
    }
    const float share = curHealth / health;
    // Takes the first row whose bound lies below the present share, which relies on the rows being
    // sorted by falling health. With bounds 0.7, 0.3 and 0, a share of 0.5 picks 0.3, while a
    // share of exactly 0.3 already picks 0; so a boss that a skill took down to its bound is in
    // the next band. If no bound is lower, the first row serves.
    const auto band = std::ranges::find_if(weakPointCfg, [&](const WeakPointConfig& row) { return row.HpPercent < share; });
    return band == weakPointCfg.end() ? &weakPointCfg.front() : &*band;
}

void MonsterControl::ShowRandomWeakPoints(int num, float changeColorTime) {
    const WeakPointConfig* band = CurrentBand();
    weakPosIndexs.clear();
    // Has to come before the new count is set, because it resets targetWeakPointNum to 0 and drops
    // the points of the previous showing.
    HideWeakPoints();
    if (!band || !WPPrefab) return;

    const int places = static_cast<int>(band->weakPoints.size());
    // Without this cap the search for an unused place below would never end once all places were
    // taken.
    num = std::min(num, places);
    targetWeakPointNum = num;
    // With 1000 full health, three points and a weakPointHpPercent of 0.01, breaking them all
    // costs 3 * 10 = 30; a hurtHpPercent of 0.1 makes it 100, however many points there are.
    targetHurtHp = band->hurtHpPercent > 0 ? health * band->hurtHpPercent : num * (health * band->weakPointHpPercent);
    for (int point = 0; point < num; ++point) {
        do {
            wpIndex = Random::Int(0, places);
        } while (std::ranges::count(weakPosIndexs, wpIndex) > 0);
        weakPosIndexs.push_back(wpIndex);
        const Ref<Node> place = band->weakPoints[wpIndex];
        if (!place) continue;
        const Ref<Node> object = Instantiate(WPPrefab, place->Position(), Quat::Identity(), place);
        object->SetLocalScale(Vec3::One());
        AttackPointCtrl& weakPoint = *object->Get<AttackPointCtrl>();
        weakPoint.Health = health * band->weakPointHpPercent;
        weakPoint.Init([this] { OnOneWeakPointDestroy(); }, oriModelScale.x, monsterTrans);
        weakPoint.changeColorTime = changeColorTime;
        weakPointObjs.push_back(object);
    }
    // The key stays 0 until WeakPointTutotialEnd writes 1, so the guide is offered at each showing
    // until the player has closed it once.
    if (engine::Preferences::GetInt(kWeakPointTutorialKey) == 0) CallAfter("ShowWeakPointTutotial", kTutorialDelay);
    isShowWeakPoint = true;
}

void MonsterControl::HideWeakPoints() {
    // The list is emptied before its points are destroyed, so code that reads weakPointObjs
    // meanwhile finds no dying points.
    for (Ref<Node> point : std::exchange(weakPointObjs, {})) {
        if (point) point->Destroy();
    }
    // The graphs also close the weak points themselves; a boss must not go on counting as showing them, or the
    // skills and the remote's attack would aim at points that are gone.
    targetWeakPointNum = 0;
    isShowWeakPoint = false;
}

void MonsterControl::OnOneWeakPointDestroy() {
    // Only the step from 1 to 0 goes on: of three points the first two breaks return here. A break
    // reported after HideWeakPoints has zeroed the count is ignored as well.
    if (targetWeakPointNum-- != 1) return;
    // Cleared before the graphs are told: one that opens new points in answer raises it again, and
    // clearing it afterwards would undo that.
    isShowWeakPoint = false;
    // The whole cost falls due at once, with the last point; breaking only some of them takes
    // nothing from the boss.
    Interrupt(targetHurtHp);
    ShowHealth();
    ShowHurtEffect();
}

void MonsterControl::DestroyAllWeakPoint() { HurtWeakPoints(kBreakingDamage); }

void MonsterControl::IptvDestroyAllWeakPoint() { HurtWeakPoints(kRemoteControlDamage); }

void MonsterControl::HurtWeakPoints(float damage) {
    // A copy: the last one to break may make a graph close them all.
    for (Ref<Node> point : std::vector(weakPointObjs)) {
        if (point) point->Send("OnBulletHurt", damage);
    }
}

void MonsterControl::ShowWeakPointTutotial() {
    if (!GuidUI::Instance || weakPointObjs.empty() || !weakPointObjs.front()) return;
    GuidUI::Instance->Show(UITutorialType::Enengy, weakPointObjs.front(), {}, engine::Camera::Main(),
                           [boss = Ref<MonsterControl>(this)] {
                               // The guide may be closed after the boss is gone, hence the check
                               // of the captured reference.
                               if (boss) boss->WeakPointTutotialEnd();
                           });
}

void MonsterControl::WeakPointTutotialEnd() { engine::Preferences::SetInt(kWeakPointTutorialKey, 1); }

void MonsterControl::DoDropLogic() {
    const Ref<EnemyLostItemManager> layouts = EnemyLostItemManager::instance;
    if (dropType == DropType::无 || dropItemId < 1 || dropItemNum < 1 || !layouts) return;
    // The layout number counts from 1, so 3 picks index 2 and the list's size is itself a valid
    // number. An empty slot drops nothing.
    if (dropItemNum > std::ssize(layouts->lostItemGroups) || !layouts->lostItemGroups[dropItemNum - 1]) return;
    // A template that names no drop place drops where its model stands.
    const Vec3 position = (dropItemPos ? dropItemPos : monsterTrans)->Position();
    const Quat facing = CameraFollow::Instance->cam->node->Rotation();
    layouts->lostItemGroups[dropItemNum - 1]->CreateItems(position, facing, dropType, dropItemId);
}

void MonsterControl::AddDieCount() {
    // The wave flag also means "not counted yet": clearing it as it is read makes a second call
    // harmless.
    if (std::exchange(isBornInWave, false)) ++MonsterManager::Instance()->monsterRemovedNum;
}

void MonsterControl::RecycleAsset() {
    // A path's end and a graph may both ask; it dies once.
    if (!node->IsActiveSelf()) return;
    StopGraphs();
    if (targetTrans) targetTrans->SetActive(true);
    if (isBoss) {
        GameDataManager::addVal(G_DataType::Kill_NPC_Batter, 1);
        HideBossHealth();
    }
    // Comes before Retire, so that listeners receive the monster, and its model's position is
    // read, before it is handed back.
    ReportDeath();
    Retire();
}

void MonsterControl::RacycleAssetOutWave() {
    StopGraphs();
    // As with RecycleAsset, one that is already back in the pool does not die a second time.
    if (bombRange > 0 || !node->IsActiveSelf()) return;
    ReportDeath();
    Retire();
}

void MonsterControl::Retire() {
    // Repeated here because the graphs may call Retire directly, without one of the recyclings
    // having stopped them first.
    StopGraphs();
    MonsterManager::Instance()->RemoveMonsterOutGround(node, 0);
}

void MonsterControl::ReportDeath() {
    GameEventDispatcher::dispatcherEvent(this, MonsterDieEvent(Ref<MonsterControl>(this)));
    // Written after the dispatch, so a listener that runs during it still reads the place of the
    // previous death.
    if (const Ref<LevelModelManager> goal = LevelModelManager::Instance()) goal->lastDieMonsterPos = monsterTrans->Position();
}

}  // namespace lumenar
