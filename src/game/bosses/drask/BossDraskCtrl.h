#pragma once
#include "core/events/GameEventDispatcher.h"
#include "engine/audio/SoundClip.h"
#include "game/bosses/drask/BossDraskBase.h"
#include "game/hero/control/CommonMoveCtrl.h"

namespace lumenar {

/// Eases Drask's lead over the hero towards the one that he asks for.
class BossDraskMoveCtrl : public CommonMoveCtrl {
public:
    static void Describe(Type<BossDraskMoveCtrl>& type);

    float curDistance = 0;
    float targetDistance = 0;
    float distanceChangeSpeed = 0.5f;

    void OnUpdate() override;
    void SetDistance(float dis, bool isInit);
};

/// Drask chases a hero who backs away and shoots. He casts, strikes and throws; breaking all the crosses of a cast or a
/// strike interrupts and hurts him. The road repeats while he lives, and his fall ends the level.
class BossDraskCtrl : public BossDraskBase {
public:
    using BossDraskStats = DraskStats;

    static void Describe(Type<BossDraskCtrl>& type);
    static float AxesDistance(Ref<Node> player, Ref<Node> self) { return Distance(player->Position(), self->Position()); }

    std::vector<Ref<Template>> FinishedCGPrefab;  ///< by role index
    int completeCameraAnimID = 0;
    int tutorialAttackID = 1;
    int tutorialAPCorssID = 1;
    bool isShowTutorial = false;  ///< until the first attack is broken
    // His footsteps.
    float shakeCamInterval = 2;
    float shakeCamIntensity = 0.2f;
    float shakeCamLength = 0.2f;
    float attackPrepareTime = 4;

    int GetAttackIDByHealthPercent() const override;
    void OnAttackAnimStart(int attackId) override;
    void OnAttackAnimEnd() override;
    void CreateLaser() override;

private:
    void OnEnabled() override;
    void OnDestroyed() override;
    void Step() override;

    float DistanceToHero() const override { return AxesDistance(playerTrans, node); }
    AttackPointData ChooseAttackPoints() override;
    void GetHurt() override { GetHurtAfterAttackPointDestroyed(); }
    void HideAttackPointCross() override;
    void OnVictoryCGEnd() override;

    void UpdateShowAnim();
    void MoveToPlayer();
    void UpdateFight();
    void UpdateMove(float distance);
    void UpdateShakeCamera();
    void UpdateHealth();
    void ShowHealth() const;
    void CheckAttackPrepare() { PrepareAttackEvery(attackPrepareTime); }
    void GetHurtAfterAttackPointDestroyed();
    void SlowTime();
    void RecoverTime();
    void CloseGuide() const;
    void OnBossDead();
    void OnCharacterDie(const EventSender& sender, const GameEvent& evt);

    Ref<BossDraskMoveCtrl> moveCtrl;
    float shakeCamTimer = 0;
};

/// Lies on Drask's model, and hands the events of its clips to him.
class BossDraskAnimReceiver : public Component {
public:
    static void Describe(Type<BossDraskAnimReceiver>& type);

    Ref<BossDraskCtrl> bossCtrl;
    std::shared_ptr<engine::SoundClip> deadAudio;  ///< not played
    std::shared_ptr<engine::SoundClip> roarAudio;  ///< not played

    void DoAttack(int attackId);
    void StartAttack() { bossCtrl->OnAttackAnimStart(bossCtrl->AttackID); }
    void DoHurt(int damage);
    void EndAttack() { bossCtrl->OnAttackAnimEnd(); }
    void EndHurt() { bossCtrl->OnHurtAnimEnd(); }
    void CreateLaser() { bossCtrl->CreateLaser(); }
    void PlayDeadAudio() {}
    void PlayRoarAudio() {}
};

}  // namespace lumenar
