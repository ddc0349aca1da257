/*
 * Works out from a table where bosses stand on the level map, and plays their walks and
 * departures. For a newest open level, GetBossActions asks each boss's row for a step, stamps it
 * with the row's boss id and sprite, and sorts the steps by place. The avatar component then
 * carries out one such step. Saved preferences remember which moves were already answered, so
 * asking for a step can itself change what the next call returns.
 */
#include "ui/menu/map/UIBossActionManager.h"

#include "core/config/FileUtil.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "systems/common/TableLoading.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<UIBossActionManager, UIBossAvatarItem> kRegistered;

constexpr std::string_view kTable = "BossActionConfig";
constexpr float kHopTime = 0.5f, kLeaveTime = 2;

std::string PlayedKey(int bossId, int levelId) { return fmt::format("IsSetIsBossAniPlay{}{}", bossId, levelId); }
std::string SeenKey(int bossId) { return fmt::format("SetIsBossFirstScale{}", bossId); }

// Takes the step by value, so the table's own row keeps its action.
levelActionConfig Doing(levelActionConfig step, UIBossActionType action) {
    step.acType = action;
    return step;
}

}  // namespace

void levelActionConfig::Describe(Type<levelActionConfig>& type) {
    type.Field("actionId", &levelActionConfig::actionId)
        .Field("levelId", &levelActionConfig::levelId)
        .Field("positionId", &levelActionConfig::positionId)
        .Field("boosId", &levelActionConfig::boosId)
        .Field("acType", &levelActionConfig::acType)
        .Field("targetId", &levelActionConfig::targetId)
        .Field("spriteName", &levelActionConfig::spriteName);
}

void UIBossAction::Describe(Type<UIBossAction>& type) {
    type.Field("boosId", &UIBossAction::boosId)
        .Field("spriteName", &UIBossAction::spriteName)
        .Field("actions", &UIBossAction::actions)
        .Field("actionsId", &UIBossAction::actionsId);
}

// Steps need not be sorted by level. With steps at levels 3 and 8, level 5 gives a stay at the
// first place, level 8 a move once and then a stay at the second, level 9 a departure once, and
// level 10 nothing. Though const, the method saves the fact that a move or departure was handed
// out, so call it just when the answer will be shown.
std::optional<levelActionConfig> UIBossAction::GetLvelConfig(int levelId) const {
    using enum UIBossActionType;
    const levelActionConfig *previous = nullptr, *exact = nullptr;
    bool hasNext = false;
    for (const levelActionConfig& step : actions) {
        if (step.levelId == levelId) exact = &step;
        if (step.levelId > levelId) hasNext = true;
        if (step.levelId < levelId && (!previous || step.levelId > previous->levelId)) previous = &step;
    }
    // Without an earlier step there is nowhere to come from, so the boss's first step is a plain
    // stay.
    const bool mayPlay = previous && !IsBossAniPlay(previous->boosId, levelId);
    if (exact && !mayPlay) return Doing(*exact, stayIn);
    if (!exact && previous && hasNext) return Doing(*previous, stayIn);
    // A departure is offered at the level right after the last step; later levels give nothing,
    // played or not.
    if (!mayPlay || (!exact && levelId != previous->levelId + 1)) return std::nullopt;
    SetIsBossAniPlay(previous->boosId, levelId);
    if (!exact) return Doing(*previous, destroy);
    // The walk keeps the previous step's place as its start, and targetId takes the place of the
    // new step.
    levelActionConfig walk = Doing(*previous, move);
    walk.targetId = exact->positionId;
    return walk;
}

bool UIBossAction::IsBossAniPlay(int boosId, int levelId) { return PlayerUtils::GetInt(PlayedKey(boosId, levelId)) == 1; }
void UIBossAction::SetIsBossAniPlay(int boosId, int levelId) { PlayerUtils::Save(PlayedKey(boosId, levelId), 1); }

void UIBossActionManager::Describe(Type<UIBossActionManager>& type) {
    type.Method("CreateBossActionConfig", &UIBossActionManager::CreateBossActionConfig)
        .Method("CreateLevelConfig", &UIBossActionManager::CreateLevelConfig);
}

// Hands over the reload callback together with the rows, so that a later update of the table runs
// this again.
void UIBossActionManager::Initialize() { LoadRows(kTable, bossConfigs, ReloadWith(this, &UIBossActionManager::OnCfgUpdateResult)); }

void UIBossActionManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kTable) Initialize();
}

std::vector<levelActionConfig> UIBossActionManager::GetBossActions(int levelId) const {
    std::vector<levelActionConfig> steps;
    for (const auto& boss : bossConfigs) {
        std::optional<levelActionConfig> step = boss->GetLvelConfig(levelId);
        if (!step) continue;
        step->boosId = boss->boosId;
        step->spriteName = boss->spriteName;
        steps.push_back(*step);
    }
    // A moving boss is sorted by the place it starts from; steps with equal places keep the order
    // of the table.
    std::ranges::stable_sort(steps, {}, &levelActionConfig::positionId);
    return steps;
}

void UIBossActionManager::CreateBossActionConfig() {
    for (const auto& boss : bossConfigs) boss->actionsId = "1,2,3";
    FileUtil::writeConfigToFile(kTable, CopyRows(bossConfigs));
}

void UIBossActionManager::CreateLevelConfig() {
    WriteSampleRows<levelActionConfig>("BossActionLevelConfig", 4, [](levelActionConfig& step, int i) { step.actionId = step.levelId = step.positionId = i + 1; });
}

void UIBossAvatarItem::Describe(Type<UIBossAvatarItem>& type) {
    type.Field("boosSprite", &UIBossAvatarItem::boosSprite);
}

void UIBossAvatarItem::RefreshBossAni(const levelActionConfig& ua, std::vector<Vec2> moveTrans) {
    ImageUtil::SetSprite(boosSprite, ua.spriteName);
    // The delay leaves the avatar on the map for two seconds before it goes.
    if (ua.acType == UIBossActionType::destroy) node->Destroy(kLeaveTime);
    if (ua.acType == UIBossActionType::move) StartRoutine(Walk(std::move(moveTrans)));
    if (GetIsBossFirstScale(ua.boosId)) SetIsBossFirstScale(ua.boosId);
}

// The path is taken by value because the routine outlives the call that started it. Waiting as
// long as a hop lasts keeps the tweens from overlapping: four points take two seconds.
Routine UIBossAvatarItem::Walk(std::vector<Vec2> path) {
    for (const Vec2 point : path) {
        engine::Tweens::MoveLocal(node, Vec3(point), kHopTime);
        co_await Seconds(kHopTime);
    }
}

// Holds until RefreshBossAni has drawn the boss once and saved a 1.
bool UIBossAvatarItem::GetIsBossFirstScale(int bossId) { return PlayerUtils::GetInt(SeenKey(bossId)) == 0; }
void UIBossAvatarItem::SetIsBossFirstScale(int bossId) { PlayerUtils::Save(SeenKey(bossId), 1); }

}  // namespace lumenar
