#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Picture;
}

namespace lumenar {

/// One of a pet's skill slots.
class SkillDisplayItem : public Component {
public:
    static void Describe(Type<SkillDisplayItem>& type);

    int DisplayId = 0;  ///< the skill's index
    Ref<engine::Picture> SkillIcon;
    Ref<Node> BgUnselected, BgSelected, UpEffect;
    float EffectTime = 2;
    bool isShow = false;
    float tempTime = 0;

    void RefreshIcon(std::string_view skillIconName);
    void RefreshIcon(std::string_view skillIconName, std::string_view skillColor);
    void RefreshSelect(bool isSelected);
    void ShowUpEffect();

private:
    void Step() override;
};

/// Bobs its node about its parent's origin.
class PetWavePosition : public Component {
public:
    static void Describe(Type<PetWavePosition>& type);

    float timeScale = 1;  ///< seconds a radian
    float positionScale = 1;

private:
    void Step() override;
};

}  // namespace lumenar
