#pragma once
#include "game/obstacles/components/ObstacleTypes.h"
#include "game/obstacles/parts/ObstacleAnimClip.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class CameraParameterRecorder;
class CharacterControl;
class MonsterObstacleControl;
class ObstacleAIComponent;
class ObstacleAnimComponent;
class ObstacleAudioComponent;
class ObstacleAwardComponent;
class ObstacleMoveComponent;
class SimpleMonsterGenerator;
struct ObstacleComponentFieldInfo;

/// The parameters of an obstacle's contact result.
struct TriggerResultData {
    static void Describe(Type<TriggerResultData>& type);

    // Spawning.
    Ref<Template> newPrefab;
    Ref<Node> createPos;  ///< the parent of what is spawned
    float delyTime = 0;

    // Being knocked away; a bounce takes `flySpeed` and `gravity` too.
    ObstacleAnimClip triggerAnimClip;
    float upSpeed = 15;
    float flySpeed = 15;
    float shiftAngle = 10;
    float gravity = 15;
    float flyTime = 2;
    float newPrefabTime = 1;
    Ref<Template> bombEffect;  ///< where a flight ends

    Ref<Node> bounceTarget;
    Ref<Node> bounceStart;
    bool isCanShift = false;  ///< lanes can be changed during the bounce

    float accTime = 0.7f;
    float accHitDamage = 1;
    float accHitMaxSpeed = 60;
};

/// The root of an obstacle: decides what a contact does and drives the optional parts. Pooled: each use is Deserialize,
/// activation, Init. It does nothing while the renderer on its node is off screen.
class ObstacleComponent : public Component, public EditorGuides {
public:
    static constexpr int kNoMoveDir = 5;

    static void Describe(Type<ObstacleComponent>& type);

    int obstacleID = 0;
    Ref<Node> obstacleTrans;  ///< the moving part
    Ref<Node> modelCenter;    ///< where effects on it are placed
    Ref<ObstacleMoveComponent> moveComponent;
    Ref<ObstacleAnimComponent> animComponent;
    Ref<ObstacleAudioComponent> audioComponent;
    Ref<ObstacleAIComponent> aiComponent;
    Ref<ObstacleAwardComponent> awardComponent;
    Ref<MonsterObstacleControl> monsterObstacleControl;
    TriggerType triggerType = TriggerType::普通;
    ObstacleMoveTriggerType moveTriggerType = ObstacleMoveTriggerType::出现后移动;
    StatisticsType staticsticsType = StatisticsType::障碍;
    CameraParamType cameraParamType = CameraParamType::无;

    // Replaced by each record.
    TriggerResult triggerResult = TriggerResult::角色受伤;
    TriggerResultData triggerData;
    float showRate = 1;
    bool useOwnHideDistance = false;
    float OwnHideDistance = 0;
    bool useOwnShowDistance = false;
    float showDistance = 100;
    bool useShakeScreen = false;
    float shakeTime = 0;
    float shakeIntensity = 0;
    bool cannotBeHitFly = false;

    bool Enabled = true;  ///< on screen
    bool isMoveTrigger = false;
    bool isHitFly = false;
    bool isTriggered = false;  ///< the result has fired
    bool isCanbeTap = false;
    bool isKillCounted = false;  ///< reported as a kill in this use, by a touch, a shot, a ride or a skill
    Ref<engine::Collider> thecollider;
    Ref<CharacterControl> curCharacter;
    Ref<CameraParameterRecorder> recorder;  ///< taken at a pad's contact

    /// A generator gives the mover its speed.
    void Init(const SimpleMonsterGenerator* smg = nullptr);
    void EnableObstacleTrans();
    Ref<Node> ObstacleTrans() const { return obstacleTrans ? obstacleTrans : node; }

    /// A contact that has passed the gate of `triggerType`.
    void GetObstacle(Ref<CharacterControl> playerControl);
    void ExitObstacle(Ref<CharacterControl> playerControl);
    void OnHitFly() { isHitFly = true; }
    bool CheckHitFly() const { return isHitFly; }
    bool CanBeHitFly() const { return !cannotBeHitFly; }
    void OnHitBySkill();
    void HideObstacle() { node->SetActive(false); }
    void ResetHurtBomb();
    void CreateAward();
    void PlayTriggerAudio();
    /// A SwipeDir as a number.
    int GetMoveDir() const;
    AIType GetAIType() const;
    /// One step of the mover. True when its move is over, or there is none.
    bool UpdateMove();
    bool RecycleAsset();

    Routine OnCreateObj(float delay) { return Spawn(delay, false); }
    Routine OnCreateObjByObstacle(float delay) { return Spawn(delay, true); }
    void OnFollowMove(Vec3 pos);
    void OnFollowEnd();

    void Deserialize(const ObstacleComponentFieldInfo& obsInfo);
    ObstacleComponentFieldInfo Serialized() const;
    float GetBounceSpeedY(Vec3 target, float speed, float gravity) const;
    void DrawEditorGuides(EditorView& view) override;

private:
    void OnCreated() override;
    void OnDestroyed() override { HideObstacle(); }
    void OnBecameVisible() override;
    void OnBecameInvisible() override { Enabled = false; }
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Step() override;

    void ApplyResult(CharacterControl& runner);
    void Hurt(CharacterControl& runner);
    void KnockAway(const CharacterControl& runner);
    void Bounce(CharacterControl& runner);
    void Ram(CharacterControl& runner);
    void CarryHero();
    bool IsCarrying() const;
    /// Marks a pad as used by the hero and applies its camera change.
    Ref<CameraParameterRecorder> UsePad(CharacterControl& runner);
    void FireOnce();
    Routine Spawn(float delay, bool atParentOrigin);
    void RestoreResult(const ObstacleComponentFieldInfo& obsInfo);

    bool ShouldMove() const;
    Vec3 FlightVelocity(Vec3 direction, Vec3 up, float time) const;
    void StepKnockAway();
    void StepHitFly();
    void StepTap();
    bool IsTapped() const;
    void ShowEffect(Ref<Template> effect) const;
    void Vanish();
    void ReportKill();
    void DrawKnockAway(EditorView& view) const;
    void DrawBounce(EditorView& view) const;

    Vec3 obsTempPos;  ///< the moving part's rest pose
    Quat obsTempRot;
    Vec3 moveDirection;
    float triggerEndTime = 0;  ///< seconds in flight
    Vec3 startPos, endPos;     ///< of a ride on it
    bool isFollowEnd = false;
    Ref<Node> spawned;
};

}  // namespace lumenar
