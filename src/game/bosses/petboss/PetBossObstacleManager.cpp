/*
 * Answers lookups in the pet boss's attack tables and handles two small callbacks. A health band
 * names an array by arrayConfigId, GetArrayConfig finds that array, and each attack in it lists
 * numbers as text. GetObstacleIds turns the text into numbers, which GetSkillPrefab and
 * GetObstacle turn into templates. The tables are filled through the Describe functions and are
 * only read here.
 */
#include "game/bosses/petboss/PetBossObstacleManager.h"

#include "game/hero/camera/CameraFollow.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/Master.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<PetBossObstacleManager, PetBossAniEventReceiver> kRegistered;

// With 3 templates, 1 gives the first and 7 the third, while 0 or less gives null. The empty check
// has to come first, because back() needs an element.
Ref<Template> Numbered(const std::vector<Ref<Template>>& templates, int number) {
    if (templates.empty() || number < 1) return nullptr;
    return number <= std::ssize(templates) ? templates[number - 1] : templates.back();
}

}  // namespace

void PetObstacleOrderConfig::Describe(Type<PetObstacleOrderConfig>& type) {
    type.Field("maxHealthPercent", &PetObstacleOrderConfig::maxHealthPercent)
        .Field("minHealthPercent", &PetObstacleOrderConfig::minHealthPercent)
        .Field("arrayConfigId", &PetObstacleOrderConfig::arrayConfigId);
}

void PetObstacleConfig::Describe(Type<PetObstacleConfig>& type) {
    type.Field("configID", &PetObstacleConfig::configID)
        .Field("attackType", &PetObstacleConfig::attackType)
        .Field("prefabIndex", &PetObstacleConfig::prefabIndex);
}

void PetObstacleArryConfig::Describe(Type<PetObstacleArryConfig>& type) {
    type.Field("arrayConfigId", &PetObstacleArryConfig::arrayConfigId)
        .Field("idleTime", &PetObstacleArryConfig::idleTime)
        .Field("firstDelyTime", &PetObstacleArryConfig::firstDelyTime)
        .Field("obstacleConfigs", &PetObstacleArryConfig::obstacleConfigs);
}

void PetBossObstacleManager::Describe(Type<PetBossObstacleManager>& type) {
    type.Field("skillPrefab", &PetBossObstacleManager::skillPrefab)
        .Field("Obstacle", &PetBossObstacleManager::Obstacle)
        .Field("arrayConfig", &PetBossObstacleManager::arrayConfig)
        .Field("bossID", &PetBossObstacleManager::bossID)
        .Method("PausePlayer", &PetBossObstacleManager::PausePlayer)
        .Method("InitBossId", &PetBossObstacleManager::InitBossId)
        .Method("OnBossDead", &PetBossObstacleManager::OnBossDead);
}

void PetBossAniEventReceiver::Describe(Type<PetBossAniEventReceiver>& type) {
    type.Field("shakeTime", &PetBossAniEventReceiver::shakeTime)
        .Field("shakeIntensity", &PetBossAniEventReceiver::shakeIntensity)
        .Method("ShakeCamera", &PetBossAniEventReceiver::ShakeCamera);
}

// Keeps order and repeats, so "2,2,7" gives three entries, two of them 2.
std::vector<int> PetObstacleConfig::GetObstacleIds() const {
    std::vector<int> ids;
    for (const std::string& piece : engine::Split(prefabIndex, ',')) {
        const std::optional<int> id = engine::ParseInt(piece);
        // One bad piece discards those already read: "2,x,7" gives an empty list, not 2 and 7.
        if (!id) return {};
        ids.push_back(*id);
    }
    return ids;
}

// If an id occurs twice, the first entry wins. The pointer leads into arrayConfig, so it must not
// be kept across a change to that vector.
const PetObstacleArryConfig* PetBossObstacleManager::GetArrayConfig(int configId) const {
    const auto found = std::ranges::find(arrayConfig, configId, &PetObstacleArryConfig::arrayConfigId);
    return found == arrayConfig.end() ? nullptr : &*found;
}

Ref<Template> PetBossObstacleManager::GetSkillPrefab(int id) const { return Numbered(skillPrefab, id); }

Ref<Template> PetBossObstacleManager::GetObstacle(int index) const { return Numbered(Obstacle, index); }

// The time is ignored: both permissions come back at once, the skill one only if there is a
// SkillManager.
void PetBossObstacleManager::PausePlayer(int /*recoverTime*/) {
    Master::canPause = true;
    if (const Ref<SkillManager> skills = SkillManager::Instance()) skills->canUseSkill = true;
}

// The landing sound plays even when there is no camera to shake.
void PetBossAniEventReceiver::ShakeCamera() {
    if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera(shakeTime, shakeIntensity);
    MusicManager::PlayOneShotGame("BossVorrex技能障碍方块落地音");
}

}  // namespace lumenar
