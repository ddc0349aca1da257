#pragma once
#include "game/obstacles/motion/MoveTypes.h"

namespace engine {
class Timeline;
}

namespace lumenar {

class EditorView;
struct BaseMovePathInfo;
struct ObstacleComponentFieldInfo;
struct ObstacleContainerFieldInfo;
struct TriggerTargetData;

/// One way of moving a part of an object. Its owner binds it with Init, restarts it with Reset and steps it.
class BaseObstacleMoveAttribute {
public:
    virtual ~BaseObstacleMoveAttribute() = default;

    int curChangePointIndex = 0;                   ///< the change point reached last
    std::vector<ChangePointExMotion> cpexMotions;  ///< one for each change point
    float cpExWaitTime = 0;                        ///< what is left of a pause
    Ref<engine::Timeline> timeline;
    bool useTimeline = false;

    virtual void Init(Ref<Node> /*self*/, Ref<Node> /*moveableChild*/) {}
    virtual void Reset() {}
    /// A `speedPercent` of 1 is the normal speed.
    virtual void UpdateMove(float /*speedPercent*/, bool /*isMoveBack*/) {}
    virtual void UpdateMove(float speedPercent) { UpdateMove(speedPercent, false); }
    virtual void UpdateMove() { UpdateMove(1, false); }

    /// Starts the pause of the change point just passed, if it has one.
    void DoChangePointExMotion();

protected:
    float FrameTime() const;
};

/// A move along a path, which can wait for the hero and can end: between two points, on a spline or on a polyline.
class PathMoveAttribute : public BaseObstacleMoveAttribute {
public:
    Ref<Node> Self;
    bool isLoop = false;
    bool isLocal = false;
    float ActiveDistance = 1000;
    bool useRealDistance = false;
    bool needActive = true;
    bool isMoveEnd = false;

    CallBack_Void finishCallBack;
    CallBack_Void changeCallBacl;   ///< at a change point
    CallBack_Vector3 moveCallBack;  ///< after a step, with the moving part's position

    void SetMoveFinishCallBack(CallBack_Void callBack) { finishCallBack = std::move(callBack); }
    void SetMoveChangeCallBack(CallBack_Void callBack) { changeCallBacl = std::move(callBack); }
    void SetMoveCallBac(CallBack_Vector3 callBack) { moveCallBack = std::move(callBack); }

protected:
    /// At the first step after a reset, a move that is relative to the hero puts its object under him.
    void BeginStep(bool ridesWithHero);
    /// Calls a copy, since a callback may replace itself.
    template <class CallBack, class... Args>
    static void Notify(const CallBack& callBack, Args... args) {
        if (callBack) CallBack{callBack}(args...);
    }

    bool start = false;
};

/// What the two-point and the spline move share: change points, a time limit for loops and a box that starts them.
class ChangePointMoveAttribute : public PathMoveAttribute {
public:
    static constexpr float kNone = -1;

    LocalMoveType localMoveType = LocalMoveType::相对主角移动;
    ActiveType activeType = ActiveType::主角距离;
    float loopTime = 0;               ///< seconds after which a loop reports its end; 0 for never
    std::vector<float> changePoints;  ///< fractions of the path; one of 0 blocks the rest
    Ref<Node> triggerTarget;
    CallBack_Void moveEndCallBack;  ///< before `finishCallBack`, at every notice of the end

    bool A_B = true;          ///< heading away from the start
    float targetPercent = 0;  ///< the change point ahead, or kNone
    float curPrecent = 0;

    void SetMoveEndCallBack(CallBack_Void callBack) { moveEndCallBack = std::move(callBack); }
    void CheckTraget(bool forward);
    void GetTargetPercent(bool forward);

protected:
    /// From 0 to 1; none on a path without length.
    virtual std::optional<float> Progress() const = 0;

    bool RidesWithHero() const { return isLocal && localMoveType == LocalMoveType::相对主角移动; }
    void Rewind();
    /// True while the move rests at a change point.
    bool Pause(float seconds);
    /// True in the step in which a loop's time is up.
    bool CountLoopTime(float seconds);
    void ReadShared(const ObstacleComponentFieldInfo& info, Ref<Node> parent);
    void WriteShared(ObstacleComponentFieldInfo& info) const;

    template <class T>
    static void DescribeShared(Type<T>& type) {
        type.Field("isLoop", &T::isLoop)
            .Field("isLocal", &T::isLocal)
            .Field("localMoveType", &T::localMoveType)
            .Field("activeType", &T::activeType)
            .Field("ActiveDistance", &T::ActiveDistance)
            .Field("useRealDistance", &T::useRealDistance)
            .Field("needActive", &T::needActive)
            .Field("loopTime", &T::loopTime)
            .Field("changePoints", &T::changePoints)
            .Field("cpexMotions", &T::cpexMotions)
            .Field("triggerTarget", &T::triggerTarget);
    }

private:
    void PlaceTriggerBox(const TriggerTargetData& box, Ref<Node> parent);

    float loopTimer = kNone;
};

}  // namespace lumenar
