#pragma once
#include <functional>

#include "core/Vocabulary.h"

namespace engine {
class ClipPlayer;
class Collider;
}  // namespace engine

namespace lumenar {

/// A thrown stone. It flies to a spot in front of the hero, hangs there to be shot down, and then flies at him.
class BossDraskStoneCtrl : public Component {
public:
    enum class StoneStats { 待机, 移动到屏幕, 相对玩家静止, 攻击玩家 };

    static void Describe(Type<BossDraskStoneCtrl>& type);

    float Health = 5;
    float speed = 0;  ///< must exceed the hero's
    Ref<Node> apCross;
    Ref<Template> exploreEffect;
    Vec3 offset;  ///< the spot, in the hero's axes
    float idleTime = 0;
    float stayTime = 1;
    std::string moveAniName;
    float damage = 1;
    Ref<engine::Collider> collider;
    StoneStats stats = StoneStats::待机;

    /// A zero `spot` keeps the template's. The callback is told only of a stone that is shot down.
    void Init(Vec3 spot, std::function<void()> onDestroy);
    void AttackPlayer(float num);
    void OnBulletHurt(float amount);

private:
    void OnEnabled() override;
    void Step() override;

    void StartFlight();
    void Hold();
    void HitHero();
    Vec3 FromHero(Vec3 local) const;
    /// True when the step reached the target.
    bool FlyTo(Vec3 target);
    void ShowCross(bool isShown);

    Ref<Node> playerTrans;
    Ref<engine::ClipPlayer> animation;
    std::function<void()> callBack;
    float idleTimer = 0;
    float stayTimer = 0;
    float totalDamage = 0;
};

}  // namespace lumenar
