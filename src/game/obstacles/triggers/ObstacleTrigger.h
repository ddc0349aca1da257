#pragma once
#include "core/events/GameEvent.h"
#include "game/hero/camera/CameraParam.h"
#include "game/obstacles/triggers/ExecuteConfig.h"
#include "road/data/authoring/EditorView.h"

namespace engine {
class Timeline;
}

namespace lumenar {

class ChangeShootAttri;
class MonsterGeneratorManager;
class RoadChooser;
class SimpleCreateMonster;
struct BaseMovePathInfo;
struct ObstacleTriggerInfo;

/// A box on the road that plays a queue of scripted steps when the hero first enters it. It never re-arms, so its plan
/// makes a new one for each use. With a wave manager it is a defense trigger: the contact stops the hero until the
/// waves are beaten. Its waits run on its own timeline, and so hold while the run is paused.
class ObstacleTrigger : public Component, public EditorGuides {
public:
    static void Describe(Type<ObstacleTrigger>& type);

    int containerId = 0;
    int ObstacleID = 0;  ///< of its template in the pool

    // Companions, which the record asks for and the steps start.
    Ref<SimpleCreateMonster> simpleCreaterMonster;
    std::vector<ChangeCameraAttri> changeCameraAttris;
    Ref<ChangeShootAttri> changeShootAttir;
    Ref<MonsterGeneratorManager> monsterGeneratorManager;
    Ref<RoadChooser> roadChooser;

    ExecuteQueue executeQuene;
    ExecuteQueue afterDefenseExecuteQuene;
    ExecuteQueue afterWavaExecuteQuene;
    std::vector<Ref<Node>> cameraShowPathes;
    bool DontShowFinishCG = false;
    float wakeMonsterTime = 5;
    bool useTankAfterAll = false;  ///< counts only once a step has asked for it
    bool useFireAfterAll = false;  ///< likewise

    void DeSerialize(const ObstacleTriggerInfo& info);
    void Init();
    bool IsTriggered() const { return isTriggered; }

    /// Performs one step at once.
    void Execute(const ExecuteConfig& cfg);
    Routine ExecuteQuene(ExecuteQueue quene);
    Routine ExecuteWaveQuene(ExecuteQueue quene);

    /// False holds the wave manager while the steps of the wave before still run. Waves count from 1.
    bool AfterWaveFinish(int waveID);
    void AfterMonsterGenFinish(float delyTime);
    void OnTargetDie(const GameEvent& evt);

    void DoPreGameMode();
    void RoleStandStop();
    void AwakeMonsters();
    void ChangeToFreeModel();
    void ChangeToPlayerReverse();
    void DoShootTutorial(ShootTutorialStep step);
    static void ShootTutorial_TouchFire_End();
    static void ShootTutorial_Skill_End();
    static void ShootTutorial_Weapon_End();
    bool UseDefenseIdle() const { return false; }

    // These two run on the engine's frames, not on the timeline.
    Routine StartSlowMotion(float targetScale);
    Routine ShowCameraPath(Ref<Node> path);

    // For saving.
    void SortExecuteQuene();
    std::vector<BaseMovePathInfo> GetAllMovePathInfos() const;
    void DrawEditorGuides(EditorView& view) override;

private:
    friend struct ExecuteSteps;

    static constexpr std::string_view kQueueRoutine = "ExecuteQuene";
    static constexpr std::string_view kWaveQueueRoutine = "ExecuteWaveQuene";
    static constexpr std::string_view kSlowMotionRoutine = "StartSlowMotion";
    static constexpr std::string_view kCameraShowRoutine = "ShowCameraPath";

    static void StopHero();
    static bool IsRunMode();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    void CreatePaths(const ObstacleTriggerInfo& info);
    void AttachCompanions(const ObstacleTriggerInfo& info);
    void FillCompanions(const ObstacleTriggerInfo& info);
    Routine RunSteps(ExecuteQueue quene);
    engine::Wait TimelineSeconds(float seconds);
    /// At once unless `delay` is positive.
    void Plan(float delay, void (ObstacleTrigger::*action)());
    Routine RunAfter(float delay, void (ObstacleTrigger::*action)());
    void ApplyFireAfterAll();
    void EndSlowMotion();

    Ref<engine::Timeline> timeline;
    Ref<engine::Collider> col;
    bool isTriggered = false;
    bool isExecuteWaveQueneing = false;

    // What steps leave for later ones.
    int TargetNum = 0;  ///< 0 while no kills are counted
    int curKillNum = 0;
    std::vector<int> TargetIds;
    int playerUpRotAngle = 0;
    float playerRotSpeed = 0;
    bool NextCameraChangeNeedStop = false;
    bool wasDriveOnTank = false;
    bool needUsetankAfterAll = false;
    bool needConfigFireEnable = false;
    bool isTimeScaled = false;
    float timeScaleTimer = 0;
    float timePass = 0;  ///< real seconds of the last frame
};

}  // namespace lumenar
