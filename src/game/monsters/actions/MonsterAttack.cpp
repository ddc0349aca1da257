/*
 * Runs a monster's attack as a cycle timed by its animation clip. UpdateAttack drives it: between
 * attacks it waits, and during one it lands a single hit or shot once the clip passes attackFrame,
 * then returns to idle at the clip's end. Shots restart on a cooldown, while blows need a call to
 * StartAttack. A bullet is filled in here and handed to monster_shot for its launch. The weapon
 * part plays matching clips and freezes them while the game is paused.
 */
#include "game/monsters/actions/MonsterAttack.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/actions/MonsterShot.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

const Register<MonsterWeaponPart, MonsterAttack, MonsterAnimReceiver> kRegistered;

/// A clip slower than this stands still.
constexpr float kLeastSpeed = 0.01f;
// How far above the hero's position, along his up direction, a new bullet faces. It shapes only
// the starting rotation, not the aim.
constexpr float kAimLift = 4;
/// A miss goes wide by up to this many times `bulletOffset`.
constexpr float kWidestMiss = 1.5f;

}  // namespace

void MonsterWeaponPart::Describe(Type<MonsterWeaponPart>& type) {
    type.Field("weaponAnim", &MonsterWeaponPart::weaponAnim)
        .Field("moveAni", &MonsterWeaponPart::moveAni)
        .Field("attackAni", &MonsterWeaponPart::attackAni)
        .Field("idleAni", &MonsterWeaponPart::idleAni)
        .Method("PlayMoveAni", &MonsterWeaponPart::PlayMoveAni)
        .Method("PlayAttackAni", &MonsterWeaponPart::PlayAttackAni)
        .Method("PlayIdleAni", &MonsterWeaponPart::PlayIdleAni)
        .Method("SetMoveAniTime", &MonsterWeaponPart::SetMoveAniTime);
}

std::string MonsterWeaponPart::GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation) {
    return MonsterControl::GetCurrentPlayingAnimationClip(animation);
}

// An empty name or a missing player is passed over, which is what lets a weapon leave clips out.
void MonsterWeaponPart::Play(const std::string& clip) {
    if (weaponAnim && !clip.empty()) weaponAnim->Play(clip);
}

void MonsterWeaponPart::SetMoveAniTime(float time) {
    if (const auto state = weaponAnim ? weaponAnim->State(moveAni) : nullptr) state->time = time;
}

// Freezes the playing clip by setting its speed to 0 and keeps the old speed for later. A clip at
// 1.5 goes to 0 with 1.5 saved, and gets 1.5 back once the game runs.
void MonsterWeaponPart::Step() {
    const std::string clip = GetCurrentPlayingAnimationClip(weaponAnim);
    if (clip.empty()) return;
    float& speed = weaponAnim->State(clip)->speed;
    if (!Master::IsGameRun()) {
        // On later paused frames the speed is already 0 and fails this test, so the saved value is
        // not overwritten with 0.
        if (speed > kLeastSpeed) preAnimSpeed = std::exchange(speed, 0.0f);
    } else if (speed < kLeastSpeed && preAnimSpeed > kLeastSpeed) {
        // Taking the saved speed clears it, so it is given back once. A clip that stands still by
        // itself, with nothing saved, is left alone.
        speed = std::exchange(preAnimSpeed, 0.0f);
    }
}

void MonsterAttack::Describe(Type<MonsterAttack>& type) {
    type.Field("monsterAnim", &MonsterAttack::monsterAnim)
        .Field("attackAnim", &MonsterAttack::attackAnim)
        .Field("idleAnim", &MonsterAttack::idleAnim)
        .Field("mWeaponPart", &MonsterAttack::mWeaponPart)
        .Field("attackType", &MonsterAttack::attackType)
        .Field("damage", &MonsterAttack::damage)
        .Field("attackFrame", &MonsterAttack::attackFrame)
        .Field("attackCDTime", &MonsterAttack::attackCDTime)
        .Field("bulletPrefab", &MonsterAttack::bulletPrefab)
        .Field("fireParticle", &MonsterAttack::fireParticle)
        .Field("firePoint", &MonsterAttack::firePoint)
        .Field("bulletType", &MonsterAttack::bulletType)
        .Field("bulletSpeed", &MonsterAttack::bulletSpeed)
        .Field("hitRate", &MonsterAttack::hitRate)
        .Field("bulletOffset", &MonsterAttack::bulletOffset)
        .Method("Reset", &MonsterAttack::Reset)
        .Method("StartAttack", &MonsterAttack::StartAttack)
        .Method("UpdateAttack", &MonsterAttack::UpdateAttack)
        .Method("DoAttack", &MonsterAttack::DoAttack)
        .Method("CreateBullet", &MonsterAttack::CreateBullet)
        .Method("PlayAttackAnim", &MonsterAttack::PlayAttackAnim)
        .Method("RecycleMonster", &MonsterAttack::RecycleMonster);
}

// DoAttack and RecycleMonster use this unchecked, so the component has to sit under a
// MonsterControl.
void MonsterAttack::OnEnabled() { monsterCtrl = GetInParents<MonsterControl>(); }

void MonsterAttack::Reset() {
    // Must be tested before the next line clears startAttack. The clip is rewound only in
    // mid-attack, so an idle monster's animation is not touched.
    if (startAttack && monsterAnim->IsPlaying(attackAnim)) monsterAnim->State(attackAnim)->time = 0;
    startAttack = attacked = false;
    shootTimer = 0;
}

void MonsterAttack::StartAttack() {
    // Comes first because it clears startAttack; set before it, the flag would be lost and the
    // cycle would not run.
    Reset();
    startAttack = true;
    PlayAttackAnim();
}

void MonsterAttack::UpdateAttack() {
    if (!startAttack) return Wait();
    const std::shared_ptr<engine::ClipState> clip = monsterAnim->State(attackAnim);
    // A missing clip counts as fully played, so with attackFrame at 0.3 the hit comes on the first
    // update and does not hang.
    const float progress = clip ? clip->NormalizedTime() : 1;
    // The flag is set only once the progress test has passed, and then blocks the rest of the
    // cycle. With 0.3, progress 0.28 does nothing, 0.31 strikes, and 0.35 is skipped.
    if (progress > attackFrame && !std::exchange(attacked, true)) {
        if (attackType == MonsterAttakType::远程) {
            CreateBullet();
        } else if (damage > 0) {
            DoAttack();
        }
    }
    // Comes after the hit, so a long frame that jumps from before attackFrame past the end still
    // strikes.
    if (progress > monster_shot::kCycleEnd) EndAttack();
}

void MonsterAttack::Wait() {
    // Advanced only between attacks and zeroed by StartAttack, so the cooldown runs from the end
    // of one shot to the start of the next.
    shootTimer += Time::Delta();
    if (attackType != MonsterAttakType::远程) return;
    // The monster turns to the hero only while waiting; once the shot's clip runs, it keeps its
    // heading.
    monster_shot::TurnTowards(*monsterAnim->node, PlayerControl::Instance()->node->Position(), Time::Delta());
    if (shootTimer > attackCDTime) StartAttack();
}

void MonsterAttack::EndAttack() {
    startAttack = attacked = false;
    // Rewound so that the next cycle does not begin with the old end's progress, which would
    // strike and finish at once.
    if (const auto clip = monsterAnim->State(attackAnim)) clip->time = 0;
    monsterAnim->Play(idleAnim);
    if (mWeaponPart && attackType == MonsterAttakType::远程) mWeaponPart->PlayIdleAni();
}

void MonsterAttack::PlayAttackAnim() {
    monsterAnim->Play(attackAnim);
    if (mWeaponPart) mWeaponPart->PlayAttackAni();
}

void MonsterAttack::DoAttack() {
    const Ref<Node> target = monsterCtrl->targetTrans;
    // A missing target also lands in this branch, as it differs from the hero's node, and the
    // inner test then drops the blow. Other targets get a message, while the hero is hurt through
    // an event, unless shielded.
    if (target != PlayerControl::Instance()->node) {
        if (target) target->Send("OnHurt", damage);
    } else if (!PlayerAttackCtrl::IsHeroShielded()) {
        GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(damage, true));
    }
}

void MonsterAttack::CreateBullet() {
    monster_shot::ShowMuzzleFlash(fireParticle, monsterAnim->node);
    const Node& hero = *PlayerControl::Instance()->node;
    const Vec3 from = firePoint->Position();
    const Vec3 aim = monster_shot::LevelAim(*firePoint, hero.Position());
    const Quat facing = Quat::LookRotation(hero.Position() + hero.Up() * kAimLift - from);

    Bullet& bullet = *Instantiate(bulletPrefab, from, facing)->Get<Bullet>();
    bullet.type = bulletType;
    bullet.owner = BulletOwner::怪物;
    bullet.speed = bulletSpeed;
    bullet.range = Distance(from, aim);
    bullet.secondMoveDir = {};
    bullet.damage = damage;

    Vec3 miss;
    // With hitRate 0.2 about four shots in five miss. With bulletOffset 4, a miss lands 4 to 6
    // units to the hero's left or right. A hit leaves the offset at zero, which Launch takes as
    // its sign.
    if (Random::Float() > hitRate) {
        const float side = Random::Float() < 0.5f ? 1.0f : -1.0f;
        miss = hero.Right() * (side * Random::Float(bulletOffset, kWidestMiss * bulletOffset));
    }
    // A straight shot that goes wide is turned along its miss too: it would fly at the hero and hurt him on arrival.
    monster_shot::Launch(bullet, aim, miss);
}

void MonsterAttack::RecycleMonster() {
    // Goes out before the removal below, so listeners are told while the monster is still on the
    // ground.
    GameEventDispatcher::dispatcherEvent(this, MonsterDieEvent(monsterCtrl));
    // Counted here once; its leaving the road must not count it for its wave again.
    monsterCtrl->isBornInWave = false;
    MonsterManager::Instance()->RemoveMonsterOutGround(node, 1);
}

void MonsterAnimReceiver::Describe(Type<MonsterAnimReceiver>& type) {
    type.Field("monsterCtrl", &MonsterAnimReceiver::monsterCtrl)
        .Method("DoAttack", &MonsterAnimReceiver::DoAttack)
        .Method("EndAttack", &MonsterAnimReceiver::EndAttack)
        .Method("EndHurt", &MonsterAnimReceiver::EndHurt)
        .Method("CreateMonster", &MonsterAnimReceiver::CreateMonster);
}

// The clip's attack events are only logged. MonsterAttack takes its moment of impact from the
// clip's progress instead.
void MonsterAnimReceiver::DoAttack(int attackId) { VelkoLog::Log(fmt::format("DoAttack : {}", attackId)); }

void MonsterAnimReceiver::EndAttack() { VelkoLog::Log("EndAttack "); }

void MonsterAnimReceiver::CreateMonster() {
    // The message goes to the parent by this exact string, so it can reach only a handler with the
    // same spelling.
    if (node->Parent()) node->Parent()->Send("ThrowLittlrMonster");
}

}  // namespace lumenar
