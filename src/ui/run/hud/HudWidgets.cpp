/*
 * Drives the small widgets shown over a run: cool-down fills, a skill card, an aim cross, damage
 * numbers and speech bubbles. A call such as StartSkill, Show or Init sets a widget going, and a
 * per-frame Step, a tween or a timer carries it on from there. The widgets share no state with one
 * another. They end differently: the skill card resumes the run and destroys itself, the damage
 * number hides and marks itself free for reuse, and the bubble is destroyed.
 */
#include "ui/run/hud/HudWidgets.h"

#include "core/items/ItemManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

using engine::Tweens;

const Register<GameRunLevelUI, SkillCdItem, GameSkillPanel, CrossItem, BossHurtTipsEls, MonsterWorldItem> kRegistered;

constexpr Vec3 kSkillCardPlace{0, 0, -500};
constexpr Vec2 kBubbleArea{854, 480};

}  // namespace

void GameRunLevelUI::Describe(Type<GameRunLevelUI>& type) {
    type.Field("pauseBtn", &GameRunLevelUI::pauseBtn)
        .Field("shieldBtn", &GameRunLevelUI::shieldBtn)
        .Field("magnetBtn", &GameRunLevelUI::magnetBtn)
        .Field("equipSkillBtn", &GameRunLevelUI::equipSkillBtn)
        .Field("CoinLabel", &GameRunLevelUI::CoinLabel);
}

void SkillCdItem::Describe(Type<SkillCdItem>& type) {
    type.Field("cdIcon", &SkillCdItem::cdIcon)
        .Field("durIcon", &SkillCdItem::durIcon);
}

// Restarts both timers from full, even while an earlier use is still counting. The fills are
// written here because Step touches a fill only while its timer is above zero, so after
// StartSkill(0, 0) the old picture would otherwise stay.
void SkillCdItem::StartSkill(float coolDown, float duration) {
    curCd = cdTime = coolDown;
    curDur = durTime = duration;
    ShowFills();
}

void SkillCdItem::Step() {
    // With a cool-down of 8, two seconds leave curCd at 6 and the fill at 0.75. The last step may
    // carry the timer below zero, which ends IsCd just the same.
    if (curCd > 0) {
        curCd -= Time::Delta();
        if (cdIcon) cdIcon->fillAmount = engine::InverseLerp(0, cdTime, curCd);
    }
    if (curDur > 0) {
        curDur -= Time::Delta();
        if (durIcon) durIcon->fillAmount = engine::InverseLerp(0, durTime, curDur);
    }
}

void SkillCdItem::ShowFills() {
    if (cdIcon) cdIcon->fillAmount = engine::InverseLerp(0, cdTime, curCd);
    if (durIcon) durIcon->fillAmount = engine::InverseLerp(0, durTime, curDur);
}

void GameSkillPanel::Describe(Type<GameSkillPanel>& type) {
    type.Field("desTime", &GameSkillPanel::desTime)
        .Field("roleIms", &GameSkillPanel::roleIms)
        .Field("armorIms", &GameSkillPanel::armorIms)
        .Field("skillTextImage", &GameSkillPanel::skillTextImage)
        .Method("Init", &GameSkillPanel::Init);
}

// The item's tag picks the list, and the distance from that range's first id picks the picture.
// Role1 + 2 gives index 2, the third role picture, with the sprite "roleSkill3" because the sprite
// names count from one.
void GameSkillPanel::Init(int itemId) {
    node->SetLocalPosition(kSkillCardPlace);
    const bool isRole = ItemManager::instance->GetItem(itemId).tag == "role";
    const int index = itemId - (isRole ? ItemID::Role1 : ItemID::WeaponStart);
    const std::vector<Ref<Node>>& pictures = isRole ? roleIms : armorIms;
    if (index < 0 || index >= std::ssize(pictures)) return engine::Log::Error(fmt::format("item {} has no skill card", itemId));
    pictures[index]->SetActive(true);
    ImageUtil::SetSprite(skillTextImage, fmt::format("{}{}", isRole ? "roleSkill" : "armorSkill", index + 1));
    skillTextImage->SetNativeSize();
}

// The timer does not depend on Init, so the run resumes after desTime even when Init found no
// picture for the item.
void GameSkillPanel::OnEnabled() {
    CallAfter(desTime, [this] {
        NXUIInterface::instance->ResumeGame();
        node->Destroy();
    });
}

void CrossItem::Describe(Type<CrossItem>& type) {
    type.Field("crossPart", &CrossItem::crossPart)
        .Field("crosses", &CrossItem::crosses)
        .Field("targetPosiTion", &CrossItem::targetPosiTion)
        .Field("disPercent", &CrossItem::disPercent)
        .Field("disScale", &CrossItem::disScale)
        .Field("freshColor", &CrossItem::freshColor)
        .Field("normalColor", &CrossItem::normalColor)
        .Method("SetColor", &CrossItem::SetColor);
}

void CrossItem::SetColor(bool fresh) {
    for (const Ref<engine::Picture>& part : crosses) part->color = fresh ? freshColor : normalColor;
}

void CrossItem::Step() {
    // The shorter list sets the bound, so a part without a direction stays where it is. With
    // disPercent 0.5 and disScale 10, a direction of (1, 0, 0) puts its part at (5, 0, 0).
    for (std::size_t i = 0; i < std::min(crossPart.size(), targetPosiTion.size()); ++i) {
        crossPart[i]->SetLocalPosition(targetPosiTion[i] * (disPercent * static_cast<float>(disScale)));
    }
}

void BossHurtTipsEls::Describe(Type<BossHurtTipsEls>& type) {
    type.Field("TipsLbl", &BossHurtTipsEls::TipsLbl)
        .Field("FixPos", &BossHurtTipsEls::FixPos)
        .Field("OffsetX", &BossHurtTipsEls::OffsetX)
        .Field("OffsetY", &BossHurtTipsEls::OffsetY)
        .Field("AddPosY", &BossHurtTipsEls::AddPosY)
        .Field("ToScale", &BossHurtTipsEls::ToScale)
        .Field("scaleDuration", &BossHurtTipsEls::scaleDuration)
        .Field("moveDuration", &BossHurtTipsEls::moveDuration);
}

// Does not look at IsAvailable itself, so the caller has to pick a free element. The alpha and
// scale are set afresh because the previous showing left the text faded out and enlarged.
void BossHurtTipsEls::Show(int hurtNum, Vec3 startPosition) {
    IsAvailable = false;
    node->SetActive(true);
    TipsLbl->text = engine::ToText(hurtNum);
    TipsLbl->SetAlpha(1);
    const Vec3 place = startPosition + FixPos + Vec3{Random::Float(-OffsetX, OffsetX), Random::Float(-OffsetY, OffsetY), 0};
    node->SetLocalPose(place, {}, Vec3::One());
    Tweens::Scale(node, Vec3::One() * ToScale, scaleDuration);
    // The rise and the fade both wait for the swell. With the default values the number grows
    // until 0.5 s, then climbs 80 units and fades until 1.5 s, when the fade's completion frees
    // the element.
    Tweens::MoveLocal(node, place + Vec3::Up() * AddPosY, moveDuration).SetDelay(scaleDuration);
    Tweens::Alpha(TipsLbl->node, 0, moveDuration).SetDelay(scaleDuration).OnComplete([this] { OnTipsEnd(); });
}

void BossHurtTipsEls::OnTipsEnd() {
    node->SetActive(false);
    IsAvailable = true;
}

void MonsterWorldItem::Describe(Type<MonsterWorldItem>& type) {
    type.Field("talkBac", &MonsterWorldItem::talkBac)
        .Field("talkText", &MonsterWorldItem::talkText);
}

void MonsterWorldItem::Init(Vec3 worldPosition, const std::string& content, float destroyTime, Vec3 scale, int talkType) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Viewport coordinates have their centre at 0.5, so a point at (0.75, 0.5) becomes (0.25, 0)
    // and lands 213.5 units right of the middle. Without a camera the bubble appears in the
    // middle.
    const Vec2 fromCentre = camera ? camera->WorldToViewport(worldPosition).XY() - Vec2{0.5f, 0.5f} : Vec2{};
    node->SetLocalPose(Vec3(Scale(fromCentre, kBubbleArea)), {}, scale);
    ImageUtil::SetSprite(talkBac, talkType == 0 ? "baozakuang" : "duihuakuang");
    talkText->text = content;
    CallAfter(destroyTime, [this] { DestroySelf(); });
}

}  // namespace lumenar
