/*
 * Drives a skill slot, whose icon, selection background and timed effect are set by calls from
 * outside, and a node that bobs on a sine wave.
 */
#include "ui/collection/pets/PetWidgets.h"

#include <cmath>

#include "engine/ui/Picture.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<SkillDisplayItem, PetWavePosition> kRegistered;

}  // namespace

void SkillDisplayItem::Describe(Type<SkillDisplayItem>& type) {
    type.Field("DisplayId", &SkillDisplayItem::DisplayId)
        .Field("SkillIcon", &SkillDisplayItem::SkillIcon)
        .Field("BgUnselected", &SkillDisplayItem::BgUnselected)
        .Field("BgSelected", &SkillDisplayItem::BgSelected)
        .Field("UpEffect", &SkillDisplayItem::UpEffect)
        .Field("EffectTime", &SkillDisplayItem::EffectTime);
}

void SkillDisplayItem::RefreshIcon(std::string_view skillIconName) { ImageUtil::SetSprite(SkillIcon, skillIconName); }

// A colour that cannot be read gives white. The other overload leaves the tint alone, so a tinted
// slot keeps its colour until this one is called again.
void SkillDisplayItem::RefreshIcon(std::string_view skillIconName, std::string_view skillColor) {
    RefreshIcon(skillIconName);
    SkillIcon->color = Color::FromHex(skillColor).value_or(Color::White());
}

void SkillDisplayItem::RefreshSelect(bool isSelected) {
    BgSelected->SetActive(isSelected);
    BgUnselected->SetActive(!isSelected);
}

// A call while the effect still shows starts the full EffectTime again.
void SkillDisplayItem::ShowUpEffect() {
    UpEffect->SetActive(true);
    tempTime = EffectTime;
    isShow = true;
}

void SkillDisplayItem::Step() {
    if (!isShow) return;
    tempTime -= Time::Delta();
    if (tempTime > 0) return;
    UpEffect->SetActive(false);
    isShow = false;
}

void PetWavePosition::Describe(Type<PetWavePosition>& type) {
    type.Field("timeScale", &PetWavePosition::timeScale).Field("positionScale", &PetWavePosition::positionScale);
}

// One bob takes 2π times timeScale seconds, about 6.3 at 1, so timeScale must not be zero.
// Sideways offsets belong on the parent, as x and z are zeroed each frame.
void PetWavePosition::Step() { node->SetLocalPosition({0, std::sin(Time::Now() / timeScale) * positionScale, 0}); }

}  // namespace lumenar
