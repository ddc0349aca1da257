#pragma once
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

/// The small parts of the run's display.
namespace lumenar {

/// Holds the buttons of a level's display.
class GameRunLevelUI : public Component {
public:
    static void Describe(Type<GameRunLevelUI>& type);

    Ref<Node> pauseBtn, shieldBtn, magnetBtn, equipSkillBtn;
    Ref<engine::Label> CoinLabel;
};

/// A skill button's cool-down.
class SkillCdItem : public Component {
public:
    static void Describe(Type<SkillCdItem>& type);

    Ref<engine::Picture> cdIcon;
    Ref<engine::Picture> durIcon;

    void Init() { StartSkill(0, 0); }
    void StartSkill(float coolDown, float duration);
    bool IsCd() const { return curCd > 0; }

private:
    void Step() override;
    void ShowFills();

    float cdTime = 0, durTime = 0;
    float curCd = 0, curDur = 0;
};

/// The card of a hero's or a mech's skill. It resumes the run when it goes.
class GameSkillPanel : public Component {
public:
    static void Describe(Type<GameSkillPanel>& type);

    float desTime = 2;
    std::vector<Ref<Node>> roleIms;
    std::vector<Ref<Node>> armorIms;
    Ref<engine::Picture> skillTextImage;

    void Init(int itemId);

private:
    void OnEnabled() override;
};

/// The aim cross's parts.
class CrossItem : public Component {
public:
    static void Describe(Type<CrossItem>& type);

    std::vector<Ref<Node>> crossPart;
    std::vector<Ref<engine::Picture>> crosses;
    std::vector<Vec3> targetPosiTion;  ///< the direction in which each part spreads
    float disPercent = 0;
    int disScale = 10;
    Color freshColor = Color::Red();  ///< on a target
    Color normalColor = Color::Green();

    void SetColor(bool fresh);

private:
    void Step() override;
};

struct BossHurtInfo {
    static constexpr int kSpeedAttack = 0, kBallAttack = 1;

    int AttackType = kSpeedAttack;
    Vec3 ShowWorldPos;
    int HurtNum = 0;
};

/// A pooled number that swells over a boss, rises and fades.
class BossHurtTipsEls : public Component {
public:
    static void Describe(Type<BossHurtTipsEls>& type);

    Ref<engine::Label> TipsLbl;
    Vec3 FixPos;
    float OffsetX = 100;
    float OffsetY = 50;
    float AddPosY = 80;
    float ToScale = 2;
    float scaleDuration = 0.5f;
    float moveDuration = 1;
    bool IsAvailable = true;

    void Show(int hurtNum, Vec3 startPosition);
    void OnTipsEnd();
};

/// A speech bubble. It stays where it appeared.
class MonsterWorldItem : public Component {
public:
    static void Describe(Type<MonsterWorldItem>& type);

    Ref<engine::Picture> talkBac;
    Ref<engine::Label> talkText;

    void Init(Vec3 worldPosition, const std::string& content, float destroyTime, Vec3 scale, int talkType);
    void DestroySelf() { node->Destroy(); }
};

}  // namespace lumenar
