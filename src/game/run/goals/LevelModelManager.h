#pragma once
#include <set>

#include "core/Vocabulary.h"
#include "core/events/GameEvent.h"

namespace lumenar {

enum class LevelType;

struct ModelLevelCompleteEvent : GameEvent {
    static constexpr const char* Name = "MODEL_LEVEL_COMPLETE_EVT";
    ModelLevelCompleteEvent() : GameEvent(Name) {}
};

/// The goal of a level: counts towards it, decides at the level's end, plays the finish or the failure, and reports
/// the count to the level map, once.
class LevelModelManager : public Component {
public:
    static void Describe(Type<LevelModelManager>& type);
    static Ref<LevelModelManager> Instance() { return SceneSingleton<LevelModelManager>(); }

    LevelType type{};
    int levelID = 0;  ///< 0 outside level mode
    float curNum = 0;
    float showNum = 0;
    float targetNum = 0;
    float minStartNum = 0;  ///< the first star's count: reaching it is success
    float timeLimit = 0;
    bool isComplete = false;
    bool showFinishCGAnim = true;
    Vec3 lastDieMonsterPos;
    /// A box that the level's road holds out; a won level ends with it, until its gift has been taken.
    Ref<Node> bigRewardBox;
    bool isWaitBigRewardState = false;  ///< counting rests while it is set

    void Initialize();
    void InitLevelModelUI() {}
    void InitLevelType() {}
    void StartLevelAfterTutorial();
    /// Taken from the level's record at `Initialize`: a run that is no level run keeps the level map's last record
    /// but does not start shooting by it.
    bool GetStartShootMode() const { return startsShooting; }

    /// Counts `num` if the level is of that kind and `id` is among its targets.
    bool CompareTarget(LevelType levelType, int id, int num);
    bool CompareTarget(LevelType levelType) const { return levelType == type; }
    bool IsComplete(float num);
    bool IsFailed() const;
    void SetTargetNum(int num);
    void AddTargetNum(int num);
    void ReduceTargetNum(int num);
    float GetGameFinishValue(float num) const;

    void OnLevelEnd(bool dontShowFinishCG);
    void OnLevelComplete();
    void DoLevelComplete();
    void GotoSucessResult();
    void OnPlayerDie();
    /// The player declines his revive, and the result that follows is the level's end: a later end is no second one.
    /// False when the level has ended already, or was won and waits for its box, since that end opens the result.
    bool GiveUp();
    /// A level whose finish is a scene of its own, as the ward's rescue: it has ended as the scene begins, and is
    /// settled when the scene reports its `count`, or before, when the game is left or loses the focus.
    void BeginOwnFinish();
    void ReportOwnFinish(float count);
    /// Whether the finish or the failure has begun.
    bool HasEnded() const { return hasEnded; }

private:
    void Step() override;
    void OnApplicationQuit() override;
    void OnApplicationPaused(bool paused) override;

    void Count();
    float CurrentCount() const;
    /// Sends the box to the camera; false when there is none to send.
    bool OfferRewardBox();
    bool HasMovableTarget() const;
    Routine PlayFinish();
    Routine PlayFailure();
    void Report();

    int tempCollectNum = 0;
    std::set<int> targetIDDic;  ///< -1 stands for any id
    bool startsShooting = false;
    bool hasEnded = false;
    bool hasReported = false;
};

}  // namespace lumenar
