/*
 * Turns taps on an enemy's collider into a two-second flight and, depending on the kind, into run
 * score or a tutorial answer. Both kinds call TakeTap before UpdateFlight in their Step, so the
 * frame of a hit already moves the body. TapAttack first waits for the hero to come within gap,
 * while TapAttackLocal listens from the start. Enabling clears the flight and the beaten mark and
 * disabling puts the body back, so an enemy that leaves the screen and returns can be beaten
 * again.
 */
#include "game/bosses/taphit/TapAttack.h"

#include "core/blackboard/DynamicData.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/GameControl.h"
#include "game/run/tutorial/TutorialManager.h"

namespace lumenar {
namespace {

using engine::Input;

const Register<TapTarget, TapAttack, TapAttackLocal> kRegistered;

constexpr float kFlightSeconds = 2;
constexpr float kReach = 100;
constexpr float kLessonReach = 1000;
constexpr float kScore = 50;
constexpr Vec3 kBodyRest{1.831609f, -1.529627f, -1.661295f};

}  // namespace

void TapTarget::Describe(Type<TapTarget>& type) {
    type.Field("ani", &TapTarget::ani)
        .Field("child", &TapTarget::child)
        .Field("upSpeed", &TapTarget::upSpeed)
        .Field("gravity", &TapTarget::gravity)
        .Field("flySpeed", &TapTarget::flySpeed);
}

void TapTarget::OnEnabled() {
    fly = isBeaten = false;
    flyTime = 0;
}

// Two or more touches count as a tap in every frame they are held. Miss means that the ray met
// nothing within reach; no ray is cast during a flight or without a camera.
TapTarget::Tap TapTarget::TakeTap(float reach) {
    const bool isTap = Input::PointerWentDown() || Input::TouchCount() >= 2;
    if (fly || !isTap || !Cam) return Tap::None;
    const auto hit = engine::Physics::Raycast(Cam->ScreenRay(Input::PointerPosition()), reach, LayerMask::Everything());
    if (!hit) return Tap::Miss;
    // Beaten once per showing: at rest after its flight it would otherwise score again for every tap.
    if (hit->node != node || isBeaten) return Tap::None;
    // The leap must not hand the body back to its waiting loop in mid-flight.
    StopAllRoutines();
    ani->Play("DeadFly");
    fly = isBeaten = true;
    return Tap::Hit;
}

// The upward part shrinks with time: with upSpeed 0.4 and gravity 1 the body climbs until 0.4 s
// and then falls, at -1.6 by 2 s, all scaled by flySpeed.
void TapTarget::UpdateFlight() {
    if (!fly) return;
    flyTime += Time::Delta();
    const Vec3 away = child->InverseTransformDirection(-node->Forward()).Normalized();
    child->Translate((away + Vec3::Up() * (upSpeed - flyTime * gravity)) * (Time::Delta() * flySpeed));
    if (flyTime > kFlightSeconds) fly = false;
}

void TapTarget::PlayLoop(std::string_view clip) {
    if (const auto state = ani->State(clip)) state->wrapMode = engine::WrapMode::Loop;
    ani->Play(clip);
}

void TapAttack::Describe(Type<TapAttack>& type) {
    type.Field("gap", &TapAttack::gap).Field("JumpFromWater", &TapAttack::JumpFromWater);
}

void TapAttack::OnStarted() {
    if (CameraFollow::Instance) Cam = CameraFollow::Instance->cam;
    // Without a running game boat stays empty, and the enemy does not leap.
    if (GameControl::Instance()) boat = PlayerControl::Instance()->node;
}

void TapAttack::OnEnabled() {
    TapTarget::OnEnabled();
    isJump = false;
    // A leap still waiting from the last showing could start its loop over the pose set below.
    StopAllRoutines();
    const auto leap = JumpFromWater ? ani->State(JumpFromWater->name) : nullptr;
    if (!leap) return;
    // Playing, sampling and stopping at time 0 leaves the body in the first pose of the leap.
    leap->time = 0;
    ani->Play(leap->Name());
    ani->Sample();
    ani->Stop();
}

void TapAttack::OnDisabled() {
    if (child) child->SetLocalPosition(kBodyRest);
}

void TapAttack::Step() {
    if (isJump) {
        if (TakeTap(kReach) == Tap::Hit) DynamicData::SetRunScore(DynamicData::RunScore() + kScore);
        UpdateFlight();
    } else if (boat && Distance(node->Position(), boat->Position()) < gap) {
        // Set at once, so the leap starts once per enabling; taps count from the next Step.
        isJump = true;
        StartRoutine(playAnim());
    }
}

Routine TapAttack::playAnim() {
    if (!ani->Play("JumpFromWater")) co_return;
    co_await Seconds(ani->State("JumpFromWater")->Length());
    PlayLoop("AwaitLocal");
}

void TapAttackLocal::OnStarted() {
    Cam = engine::Camera::Main();
    PlayLoop("AwaitJump");
}

void TapAttackLocal::OnDisabled() {
    if (child) child->SetLocalPosition({});
}

void TapAttackLocal::Step() {
    const Tap tap = TakeTap(kLessonReach);
    if (tap == Tap::Miss) VelkoLog::Log("Miss!!!");
    if (tap == Tap::Hit) {
        VelkoLog::Log("Be Attack!!!");
        const Ref<TutorialManager> lesson = TutorialManager::Instance();
        if (lesson && lesson->IsTutorial) lesson->InputCorrect();
    }
    UpdateFlight();
}

}  // namespace lumenar
