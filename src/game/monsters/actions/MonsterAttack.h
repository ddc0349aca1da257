#pragma once
#include "core/Vocabulary.h"
#include "game/monsters/control/MonsterTypes.h"
#include "game/monsters/weapons/WeaponTypes.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

class MonsterControl;

/// A weapon with clips of its own, which stand still while the game does not run. Each clip may be left out.
class MonsterWeaponPart : public Component {
public:
    static void Describe(Type<MonsterWeaponPart>& type);
    static std::string GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation);

    Ref<engine::ClipPlayer> weaponAnim;
    std::string moveAni, attackAni, idleAni;

    void PlayMoveAni() { Play(moveAni); }
    void PlayAttackAni() { Play(attackAni); }
    void PlayIdleAni() { Play(idleAni); }
    void SetMoveAniTime(float time);

private:
    void Step() override;
    void Play(const std::string& clip);

    float preAnimSpeed = 0;
};

/// An attack cycle that a monster may carry in place of the graphs' AttackLogic. A graph calls UpdateAttack each frame.
/// Shots start by themselves, on a timer; a blow starts with StartAttack.
class MonsterAttack : public Component {
public:
    static void Describe(Type<MonsterAttack>& type);

    Ref<engine::ClipPlayer> monsterAnim;
    std::string attackAnim, idleAnim;
    Ref<MonsterWeaponPart> mWeaponPart;
    MonsterAttakType attackType = MonsterAttakType::近战;
    float damage = 1;
    float attackFrame = 0.3f;  ///< a share of the clip
    float attackCDTime = 1;

    Ref<Template> bulletPrefab;
    Ref<Template> fireParticle;
    Ref<Node> firePoint;
    BulletType bulletType = BulletType::直线;
    float bulletSpeed = 25;
    float hitRate = 0.2f;
    float bulletOffset = 4;  ///< the least by which a miss goes wide

    void Reset();
    void StartAttack();
    void UpdateAttack();
    void DoAttack();
    void CreateBullet();
    void PlayAttackAnim();
    /// Counts the monster as beaten and pools it.
    void RecycleMonster();

private:
    void OnEnabled() override;
    void Wait();
    void EndAttack();

    Ref<MonsterControl> monsterCtrl;
    float shootTimer = 0;
    bool startAttack = false;
    bool attacked = false;
};

/// Takes the events of a monster's clips.
class MonsterAnimReceiver : public Component {
public:
    static void Describe(Type<MonsterAnimReceiver>& type);

    Ref<MonsterControl> monsterCtrl;  ///< the template's; nothing reads it

    void DoAttack(int attackId);
    void EndAttack();
    void EndHurt() {}
    void CreateMonster();
};

}  // namespace lumenar
