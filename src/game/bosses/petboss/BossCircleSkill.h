#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// One stone of the ring.
struct CircleSkillItem {
    static void Describe(Type<CircleSkillItem>& type);

    Ref<Node> cirTr;
    Ref<engine::Animator> fallAnimator;  ///< on a child of `cirTr`
    Ref<Node> pars, par2;                ///< shown when it drops
    Ref<Node> warnPar;                   ///< hidden when it lands; without one it lands silently
    float ciecleSpeed = 120;             ///< degrees a second
    float fallTime = 2;
    float warnShowTime = 0;  ///< from the drop to the landing
    float targetX = 0;       ///< along the world's x axis, whichever way the road runs
    bool isOut = false;
};

/// A ring of stones that circle the pet boss, and drop on the road one by one.
class BossCircleSkill : public Component {
public:
    static void Describe(Type<BossCircleSkill>& type);

    std::vector<CircleSkillItem> cirItems;
    float lifeTime = 0;        ///< how long the boss holds its pose
    float shakeInten = 0.3f;   ///< in spite of its name, the shake's length
    float shakeLength = 0.8f;  ///< and its intensity

    void Init(Ref<Node> leader);
    void OnCleanObstacle();

private:
    void Step() override;
    void EndCircling();
    void Circle(const CircleSkillItem& item) const;
    void Drop(CircleSkillItem& item) const;
    void Land(const CircleSkillItem& item) const;

    Ref<Node> followTr;
    float Timer = 0;
    bool isOut = false;
};

}  // namespace lumenar
