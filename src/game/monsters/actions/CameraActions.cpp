// Graph actions that borrow the camera for a show.
#include "engine/graph/GraphAction.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

using engine::GraphAction, engine::GraphEvent, engine::RegisterAction, engine::Var;

// A start delay below this makes the change inside OnEnter itself: 0 or 0.005 acts on entry, while
// 0.02 is left to Step.
constexpr float kShortestDelay = 0.01f;

/// Gives the follow camera other parameters and, with `needBack`, its own again after a while; then it stays unfinished.
class CameraChange : public GraphAction, public ChangeCameraAttri {
public:
    static void Describe(Type<CameraChange>& type);

    // What the graph does not name stays 0: the field of view, the far plane, the target's pose and the shifts.
    CameraChange() {
        // Has to come before the assignments below, because it overwrites the whole CameraParam
        // part at once and would wipe defaults set earlier.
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

    // Stage and timer are set back here and not just in their initialisers, so a second entry goes
    // through the delay and the change again.
    void OnEnter() override {
        step = Stage::Before;
        timer = 0;
        if (startTime.Get() < kShortestDelay) DoCameraChange();
    }

    // One timer serves two waits. It first runs up to startTime, then DoCameraChange zeroes it and
    // it runs up to waitTime. With startTime 0.5 and waitTime 2 the change comes at about 0.5 s
    // and the return at about 2.5 s. The else keeps both from falling in one frame, so even a
    // waitTime of 0 shows the change until the next Step.
    void Step() override {
        timer += Time::Delta();
        if (step == Stage::Before && timer >= startTime.Get()) {
            DoCameraChange();
        } else if (step == Stage::Changed && timer >= waitTime) {
            Return();
        }
    }

    void OnExit() override {
        // The lines below and Return dereference the rig, so without one there is nothing to give
        // back.
        if (!CameraFollow::Instance) return;
        // The stage becomes Changed only when needBack is set, so needBackOnExit matters just for
        // a show left between its change and its timed return.
        if (needBackOnExit && step == Stage::Changed) Return();
        // Runs whether or not the parameters went back, so a forced look that an action without
        // needBack started ends here at the latest.
        CameraFollow::Instance->EndForceLookAt();
    }

    void DoCameraChange() {
        CameraFollow& rig = *CameraFollow::Instance;
        // The copy must be taken before ChanageCameraAttri, or Return would restore the show's own
        // values. The orthographic size and aniSpeed are read from the camera and the rig, not
        // from targetparam.
        preCameraAttri = ChangeCameraAttri(rig.targetparam);
        preCameraAttri.size = rig.cam->orthographicSize;
        preCameraAttri.aniSpeed = rig.aniSpeed;
        // The action is itself a ChangeCameraAttri, so the fields filled in by the graph are
        // handed over directly.
        rig.ChanageCameraAttri(*this);
        // The object wins when both are given. The position counts only if the graph has set it,
        // so a plain default does not turn the camera to the origin.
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
        // Written after the saved parameters go in, so the rig ends with backAniSpeed and not with
        // the saved aniSpeed.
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

// The inherited parameters are bound through CameraChange, so the graph sets them like the
// action's own fields, over the constructor's defaults.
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
    // A show runs go, then wait if waitTime is above 0, then back. Without GoBackAfterFinish it
    // ends straight from go.
    enum class MainCameraMoveStep { go, back, wait };

    void OnEnter() override {
        mainCamera = engine::Camera::Main()->node;
        startMoveAndRot = false;
        Timer = 0;
    }

    void Step() override {
        // Delay, flight and wait all stand still while the game does not run, because none of
        // their timers is advanced past this line.
        if (!Master::IsGameRun()) return;
        if (startMoveAndRot) return DoMoveAndRot();
        Timer += Time::Delta();
        if (Timer >= startTime.Get()) initMoveAndRot();
    }

    void OnExit() override {
        // Covers a state that is left in mid-flight, where End has not run and the rig would stay
        // switched off.
        if (CameraFollow::Instance) CameraFollow::Instance->Enable = true;
    }

    void initMoveAndRot() {
        startMoveAndRot = true;
        CameraFollow::Instance->Enable = false;
        // The way home leads to the pose at the end of the delay, not at entry. It must be read
        // before the jumps below move the camera.
        oriPos = mainCamera->Position();
        oriForward = mainCamera->Forward();
        moveStep = MainCameraMoveStep::go;
        lookTimer = moveTimer = 0;
        // A zero time shows its result in this very frame. The jump comes before the look, since
        // LookAtObject measures its direction from where the camera stands.
        if (targetObj.Get() && moveTime.Get() == 0) mainCamera->SetPosition(targetObj.Get()->Position());
        if (lookAtObj.Get() && lookAtTime.Get() == 0) LookAtObject();
    }

    // Moving goes before turning, so the direction is taken from the camera's new place. At least
    // one of the two objects must be set: each helper returns at once without its own, and only
    // they end the go leg.
    void DoMoveAndRot() {
        switch (moveStep) {
            case MainCameraMoveStep::go:
                DoMoveGo();
                DoRotGo();
                return;
            case MainCameraMoveStep::back:
                DoMoveBack();
                DoRotBack();
                return;
            case MainCameraMoveStep::wait:
                waitTimer += Time::Delta();
                if (followTargetWhenWait && targetObj.Get()) mainCamera->SetPosition(targetObj.Get()->Position());
                if (followLookAtWhenWait && lookAtObj.Get()) LookAtObject();
                // Tested after the camera has followed the objects, so the way back starts from
                // this frame's pose.
                if (waitTimer >= waitTime) EnterMoveStep(MainCameraMoveStep::back);
                return;
        }
    }

    void DoMoveGo() {
        if (!targetObj.Get()) return;
        moveTimer += Time::Delta();
        // Taken anew each frame, so the flight bends after a moving target. With moveTime 2 and
        // 0.5 s gone, the share is 0.25 and the camera stands a quarter of the way along the
        // present line.
        moveDir = targetObj.Get()->Position() - oriPos;
        if (moveTime.Get() != 0) {
            dispercent = moveTimer / moveTime.Get();
            if (dispercent < 1) return mainCamera->SetPosition(oriPos + moveDir * dispercent);
        }
        // Reached at once when moveTime is 0, or when the share gets to 1 or more. Setting the
        // target's own position keeps a long last frame from overshooting.
        mainCamera->SetPosition(targetObj.Get()->Position());
        Arrive();
    }

    void DoRotGo() {
        if (!lookAtObj.Get()) return;
        // With lookAtTime 0 this is false from the start, so the division below is not reached.
        if (lookTimer < lookAtTime.Get()) {
            lookTimer += Time::Delta();
            const Vec3 toLook = lookAtObj.Get()->Position() - mainCamera->Position();
            mainCamera->SetForward(Lerp(oriForward, toLook, lookTimer / lookAtTime.Get()));
            return;
        }
        LookAtObject();
        if (!targetObj.Get()) Arrive();
    }

    void Arrive() {
        if (!GoBackAfterFinish) return End();
        EnterMoveStep(waitTime > 0 ? MainCameraMoveStep::wait : MainCameraMoveStep::back);
    }

    // Prepares the timers for the next leg. On the way back they start full and run down, so timer
    // divided by time is the share of the way still left.
    void EnterMoveStep(MainCameraMoveStep step) {
        if (step == MainCameraMoveStep::back) {
            if (moveBackTime != 0) {
                moveTimer = moveBackTime;
            } else {
                mainCamera->SetPosition(oriPos);
                moveTimer = 0;
            }
            // A show with nothing to look at has no direction to turn back from; it only squares the camera.
            if (lookBackTime != 0 && lookAtObj.Get()) {
                lookTimer = lookBackTime;
                // Fixed once for the whole turn back. With moveBackTime 0 the camera has already
                // jumped home above, so the direction is measured from there.
                lookForward = lookAtObj.Get()->Position() - mainCamera->Position();
            } else {
                lookTimer = 0;
                mainCamera->SetForward(oriForward);
            }
        } else if (step == MainCameraMoveStep::wait) {
            waitTimer = 0;
        }
        moveStep = step;
    }

    void DoMoveBack() {
        if (!targetObj.Get()) return;
        moveTimer -= Time::Delta();
        // Without a time for the way back the camera is already home: no share of the way is left.
        dispercent = moveBackTime != 0 ? moveTimer / moveBackTime : 0;
        // With moveBackTime 2 and 0.5 s gone, 0.75 of the way out is left. The target's position
        // is read live, so the path home shifts with it.
        if (dispercent > 0) return mainCamera->SetPosition(oriPos + (targetObj.Get()->Position() - oriPos) * dispercent);
        mainCamera->SetPosition(oriPos);
        End();
    }

    void DoRotBack() {
        if (!lookAtObj.Get()) return;
        if (lookTimer > 0) {
            lookTimer -= Time::Delta();
            mainCamera->SetForward(Lerp(oriForward, lookForward, lookTimer / lookBackTime));
            return;
        }
        mainCamera->SetForward(oriForward);
        // With a target, DoMoveBack ends the show instead, so the event is not sent from both.
        if (!targetObj.Get()) End();
    }

    void LookAtObject() { mainCamera->SetForward(lookAtObj.Get()->Position() - mainCamera->Position()); }

    // The rig gets the camera back before finishEvent goes out, so whatever the event starts finds
    // the rig switched on.
    void End() {
        CameraFollow::Instance->Enable = true;
        Send(finishEvent);
        Finish();
    }

    Var<float> startTime;
    float Timer = 0;  ///< of the start delay
    Var<Ref<Node>> targetObj;
    Var<float> moveTime;  ///< 0 for a jump
    Var<Ref<Node>> lookAtObj;
    Var<float> lookAtTime;  ///< 0 for at once
    GraphEvent finishEvent;
    Ref<Node> mainCamera;
    Vec3 oriPos, oriForward;
    bool GoBackAfterFinish = false;
    float waitTime = 0;
    bool followTargetWhenWait = false, followLookAtWhenWait = false;
    float moveBackTime = 0, lookBackTime = 0;
    // Counts up on the way out and down on the way back, as lookTimer does for the turn.
    float moveTimer = 0;
    bool startMoveAndRot = false;
    // The whole way from oriPos to the target, not a unit vector.
    Vec3 moveDir;
    MainCameraMoveStep moveStep = MainCameraMoveStep::go;
    Vec3 lookForward;
    float lookTimer = 0;
    float waitTimer = 0;
    // A share from 0 to 1, not a percentage.
    float dispercent = 0;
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
