// The display's aim cross and its overlays for bosses.

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/GuidUI.h"
#include "ui/run/hud/HudWidgets.h"

namespace lumenar {
namespace {

constexpr float kBossBarSnap = 0.02f;
/// Damage numbers are placed in a picture of this height, with its bottom at this y.
constexpr float kTipAreaHeight = 854, kTipAreaBottom = -640;

}  // namespace

void GameRunUI::SetCrossShow(bool isShow) {
    cross->SetActive(isShow);
    Is_ShootLevel = isShow;
}

void GameRunUI::SetCroseePosition(Vec3 screenPosition, bool, bool) {
    const bool isSlowingForGuide = GuidUI::Instance && GuidUI::Instance->tutorialType == UITutorialType::Enengy && Time::Scale() != 0;
    // The canvas scales by the screen's height, so the cross lands on the aimed pixel on screens of any shape.
    if (!isSlowingForGuide) cross->SetLocalPosition(Vec3(engine::Canvas::FromScreen(screenPosition.XY())));
}

void GameRunUI::UpdateBossHealth(float health, float maxHealth, BossType) {
    BossHealthObj->SetActive(true);
    ImageUtil::SetSprite(BossHealthIcon, message.iconSpriteName);
    health = std::max(health, 0.0f);
    BossHealthLbl->text = fmt::format("{} / {}", engine::CeilToInt(health), static_cast<int>(maxHealth));
    // A boss with no maximum would divide by zero and fill the bar; it shows an empty one.
    bossHealthPercent = engine::InverseLerp(0, maxHealth, health);
}

void GameRunUI::StepBossBar() {
    const float value = Lerp(BossHealthSlider->GetValue(), bossHealthPercent, Time::Delta());
    BossHealthSlider->SetValue(std::abs(value - bossHealthPercent) < kBossBarSnap ? bossHealthPercent : value);
}

void GameRunUI::ShowBossWarningAni() {
    BossWarningObj->SetActive(true);
    MusicManager::PlayOneShotGame("Boss预警音效");
    StartRoutine(HideWarningLater());
}

Routine GameRunUI::HideWarningLater() {
    co_await Seconds(WarningTime);
    BossWarningObj->SetActive(false);
}

void GameRunUI::ShowBossHurtInfo(const BossHurtInfo& info) {
    const bool isBall = info.AttackType == BossHurtInfo::kBallAttack;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || (!isBall && info.AttackType != BossHurtInfo::kSpeedAttack)) return;

    auto& pool = isBall ? HurtTips_ball : HurtTips_speed;
    auto tip = std::ranges::find_if(pool, [](Ref<BossHurtTipsEls> pooled) { return pooled->IsAvailable; });
    if (tip == pool.end()) {
        tip = pool.insert(tip, Instantiate(isBall ? ballTipTemplate : speedTipTemplate, HurtTipsContainer)->Get<BossHurtTipsEls>());
    }
    const Vec2 screen = engine::Screen::Size();
    const Vec2 fromBottom = camera->WorldToScreen(info.ShowWorldPos).XY() - Vec2{screen.x / 2, 0};
    (*tip)->Show(info.HurtNum, Vec3(fromBottom * screenXScale + Vec2{0, kTipAreaBottom}));
}

void GameRunUI::TakeScreenScale() { screenXScale = screenYScale = kTipAreaHeight / engine::Screen::Size().y; }

void GameRunUI::ShowMonsterWorld(Vec3 worldPosition, const std::string& content, float destroyTime, Vec3 scale, int talkType) {
    Instantiate(bubbleTemplate, node)->Get<MonsterWorldItem>()->Init(worldPosition, content, destroyTime, scale, talkType);
}

}  // namespace lumenar
