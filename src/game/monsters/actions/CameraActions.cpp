// Graph actions that borrow the camera for a show.
#include "engine/graph/GraphAction.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

using engine::GraphAction, engine::GraphEvent, engine::RegisterAction, engine::Var;

constexpr float kShortestDelay = 0.01f;

/// Gives the follow camera other parameters and, with `needBack`, its own again after a while; then it stays unfinished.
class CameraChange : public GraphAction, public ChangeCameraAttri {
public:
    static void Describe(Type<CameraChange>& type);

    // What the graph does not name stays 0: the field of view, the far plane, the target's pose and the shifts.
    CameraChange() {
        static_cast<CameraParam&>(*this) = CameraParam{};
        size = 0;
        distance = 10;
        height = 5;
        distanceDamping = targetPosDamping = fieldOfViewDamping = farDamping = 10;
        targetRotDamping = shiftDamping = 3;
        heightDamping = 1;
        aniSpeed = 5;
    }

private:
    enum class Stage { Before, Changed, Returned };

    void OnEnter() override {
        step = Stage::Before;
        timer = 0;
        if (startTime.Get() < kShortestDelay) DoCameraChange();
    }

    void Step() override {
        timer += Time::Delta();
        if (step == Stage::Before && timer >= startTime.Get()) {
            DoCameraChange();
        } else if (step == Stage::Changed && timer >= waitTime) {
            Return();
        }
    }

    void OnExit() override {
        if (!CameraFollow::Instance) return;
        if (needBackOnExit && step == Stage::Changed) Return();
        CameraFollow::Instance->EndForceLookAt();
    }

    void DoCameraChange() {
        CameraFollow& rig = *CameraFollow::Instance;
        preCameraAttri = ChangeCameraAttri(rig.targetparam);
        preCameraAttri.size = rig.cam->orthographicSize;
        preCameraAttri.aniSpeed = rig.aniSpeed;
        rig.ChanageCameraAttri(*this);
        if (lookAtObj.Get()) {
            rig.StartForceLookAt(lookAtObj.Get());
        } else if (!lookAtPos.IsNone()) {
            rig.StartForceLookAt(lookAtPos.Get());
        }
        if (!needBack) return Finish();
        step = Stage::Changed;
        timer = 0;
    }

    void Return() {
        CameraFollow& rig = *CameraFollow::Instance;
        rig.ChanageCameraAttri(preCameraAttri);
        rig.aniSpeed = backAniSpeed;
        rig.EndForceLookAt();
        step = Stage::Returned;
    }

    Var<float> startTime;
    Var<Ref<Node>> lookAtObj;
    Var<Vec3> lookAtPos;
    bool needBack = false;
    bool needBackOnExit = false;
    float waitTime = 0;
    float backAniSpeed = 0;

    ChangeCameraAttri preCameraAttri;
    Stage step = Stage::Before;
    float timer = 0;
};

void CameraChange::Describe(Type<CameraChange>& type) {
    type.Field("startTime", &CameraChange::startTime)
        .Field("distance", &CameraChange::distance)
        .Field("distanceDamping", &CameraChange::distanceDamping)
        .Field("height", &CameraChange::height)
        .Field("heightDamping", &CameraChange::heightDamping)
        .Field("targetPos", &CameraChange::targetPos)
        .Field("targetPosDamping", &CameraChange::targetPosDamping)
        .Field("targetRot", &CameraChange::targetRot)
        .Field("targetRotDamping", &CameraChange::targetRotDamping)
        .Field("shiftAngle", &CameraChange::shiftAngle)
        .Field("shiftDamping", &CameraChange::shiftDamping)
        .Field("XShiftAngle", &CameraChange::XShiftAngle)
        .Field("fieldOfView", &CameraChange::fieldOfView)
        .Field("fieldOfViewDamping", &CameraChange::fieldOfViewDamping)
        .Field("farClipPlane", &CameraChange::farClipPlane)
        .Field("farDamping", &CameraChange::farDamping)
        .Field("isFollowTarget", &CameraChange::isFollowTarget)
        .Field("isAutoRotate", &CameraChange::isAutoRotate)
        .Field("useOrthographic", &CameraChange::useOrthographic)
        .Field("size", &CameraChange::size)
        .Field("aniSpeed", &CameraChange::aniSpeed)
        .Field("lookAtObj", &CameraChange::lookAtObj)
        .Field("lookAtPos", &CameraChange::lookAtPos)
        .Field("needBack", &CameraChange::needBack)
        .Field("waitTime", &CameraChange::waitTime)
        .Field("needBackOnExit", &CameraChange::needBackOnExit)
        .Field("backAniSpeed", &CameraChange::backAniSpeed);
}

/// Takes the main camera from the rig, flies it to one object, turns it to another, and may bring it back. With both,
/// the flight decides when each leg is over. Every entry plays the show anew.
class MainCameraMoveAndRot : public GraphAction {
public:
    static void Describe(Type<MainCameraMoveAndRot>& type);

private:
    enum class MainCameraMoveStep { go, back, wait };

    void OnEnter() override {
        mainCamera = engine::Camera::Main()->node;
        startMoveAndRot = false;
        Timer = 0;
    }

    void Step() override {
        if (!Master::IsGameRun()) return;
        Timer += Time::Delta();
        if (startMoveAndRot) {
            DoMoveAndRot();
        } else if (Timer >= startTime.Get()) {
            initMoveAndRot();
        }
    }

    void OnExit() override {
        if (CameraFollow::Instance) CameraFollow::Instance->Enable = true;
    }

    void initMoveAndRot() {
        startMoveAndRot = true;
        CameraFollow::Instance->Enable = false;
        oriPos = mainCamera->Position();
        oriForward = mainCamera->Forward();
        EnterMoveStep(MainCameraMoveStep::go);
        Pose(Progress(moveTime.Get()), Progress(lookAtTime.Get()));
    }

    void EnterMoveStep(MainCameraMoveStep step) {
        moveStep = step;
        Timer = 0;
    }

    void DoMoveAndRot() {
        if (!targetObj.Get() && !lookAtObj.Get()) return;
        switch (moveStep) {
            case MainCameraMoveStep::go: return DoGo();
            case MainCameraMoveStep::back: return DoBack();
            case MainCameraMoveStep::wait: return DoWait();
        }
    }

    void DoGo() {
        Pose(Progress(moveTime.Get()), Progress(lookAtTime.Get()));
        if (Progress(targetObj.Get() ? moveTime.Get() : lookAtTime.Get()) < 1) return;
        if (!GoBackAfterFinish) return End();
        EnterMoveStep(waitTime > 0 ? MainCameraMoveStep::wait : MainCameraMoveStep::back);
    }

    void DoWait() {
        if (followTargetWhenWait && targetObj.Get()) mainCamera->SetPosition(targetObj.Get()->Position());
        if (lookAtObj.Get()) lookForward = lookAtObj.Get()->Position() - mainCamera->Position();
        if (followLookAtWhenWait && lookAtObj.Get()) mainCamera->SetForward(lookForward);
        if (Timer >= waitTime) EnterMoveStep(MainCameraMoveStep::back);
    }

    void DoBack() {
        Pose(1 - Progress(moveBackTime), 1 - Progress(lookBackTime));
        if (Progress(targetObj.Get() ? moveBackTime : lookBackTime) >= 1) End();
    }

    void End() {
        CameraFollow::Instance->Enable = true;
        Send(finishEvent);
        Finish();
    }

    /// Puts the camera those shares of the way from its first pose.
    void Pose(float moved, float turned) {
        if (targetObj.Get()) mainCamera->SetPosition(Lerp(oriPos, targetObj.Get()->Position(), moved));
        if (!lookAtObj.Get()) return;
        if (moveStep == MainCameraMoveStep::go) lookForward = lookAtObj.Get()->Position() - mainCamera->Position();
        mainCamera->SetForward(Lerp(oriForward, lookForward, turned));
    }

    float Progress(float seconds) const { return seconds > 0 ? Clamp01(Timer / seconds) : 1; }

    Var<float> startTime;
    Var<Ref<Node>> targetObj, lookAtObj;
    Var<float> moveTime, lookAtTime;  ///< 0 for at once
    bool GoBackAfterFinish = false;
    float waitTime = 0;
    bool followTargetWhenWait = false, followLookAtWhenWait = false;
    float moveBackTime = 0, lookBackTime = 0;
    GraphEvent finishEvent;

    Ref<Node> mainCamera;
    Vec3 oriPos, oriForward, lookForward;
    MainCameraMoveStep moveStep = MainCameraMoveStep::go;
    bool startMoveAndRot = false;
    float Timer = 0;  ///< of the delay, and then of each leg
};

void MainCameraMoveAndRot::Describe(Type<MainCameraMoveAndRot>& type) {
    type.Field("startTime", &MainCameraMoveAndRot::startTime)
        .Field("targetObj", &MainCameraMoveAndRot::targetObj)
        .Field("lookAtObj", &MainCameraMoveAndRot::lookAtObj)
        .Field("moveTime", &MainCameraMoveAndRot::moveTime)
        .Field("lookAtTime", &MainCameraMoveAndRot::lookAtTime)
        .Field("GoBackAfterFinish", &MainCameraMoveAndRot::GoBackAfterFinish)
        .Field("waitTime", &MainCameraMoveAndRot::waitTime)
        .Field("followTargetWhenWait", &MainCameraMoveAndRot::followTargetWhenWait)
        .Field("followLookAtWhenWait", &MainCameraMoveAndRot::followLookAtWhenWait)
        .Field("moveBackTime", &MainCameraMoveAndRot::moveBackTime)
        .Field("lookBackTime", &MainCameraMoveAndRot::lookBackTime)
        .Field("finishEvent", &MainCameraMoveAndRot::finishEvent);
}

const RegisterAction<CameraChange> kCameraChange("CameraChange");
const RegisterAction<MainCameraMoveAndRot> kMoveAndRot("MainCameraMoveAndRot");

}  // namespace
}  // namespace lumenar
