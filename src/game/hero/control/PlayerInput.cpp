/*
 * Turns the first touch and the keyboard into directions for the hero's movement state or, in the
 * cutting mode, hides the obstacle under the pointer. HandleInput picks the path by inputMode;
 * touches and keys both end in HandleSwipe, where mirroring, the vertical lock and the tutorial
 * apply. Init must run first, because the handlers use playerControl without a check.
 */
#include "game/hero/control/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/movement/CharacterState.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/tutorial/TutorialManager.h"

namespace lumenar {

namespace {

using engine::Input, engine::Key;

const Register<PlayerInput> kRegistered;

constexpr float kSwipeDepth = 2;
constexpr float kCutReach = 1.5f;  ///< times `laserLength`

struct Direction {
    SwipeDir dir;
    Vec3 onScreen;
    Key key;
};

/// Of two that fit a swipe equally well, the earlier wins.
constexpr Direction kDirections[] = {
    {SwipeDir::Up, Vec3::Up(), Key::W},
    {SwipeDir::Down, Vec3::Down(), Key::S},
    {SwipeDir::Left, Vec3::Left(), Key::A},
    {SwipeDir::Right, Vec3::Right(), Key::D},
};

SwipeDir Mirrored(SwipeDir dir) {
    return dir == SwipeDir::Left ? SwipeDir::Right : dir == SwipeDir::Right ? SwipeDir::Left : dir;
}

}  // namespace

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Field("inputMode", &PlayerInput::inputMode)
        .Field("laserLength", &PlayerInput::laserLength);
}

void PlayerInput::Init() {
    tutorialManager = TutorialManager::Instance();
    playerControl = Get<PlayerControl>();
    isHorizonReverse = false;
    isEnableVerticleMove = true;
    currentSwipe = {};
}

void PlayerInput::HandleInput() {
    if (inputMode == kCutTargetMode) {
        CutTarget();
    } else if (inputMode == kSwipeMode) {
        ReadSwipe();
        // Touches are followed even without a movement state; HandleSwipe then tells the tutorial
        // at most.
        if (playerControl->characterState) ReadKeys();
    }
}

void PlayerInput::ReadSwipe() {
    if (Input::TouchCount() == 0) return;
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        currentSwipe.start = Vec3(touch.position);
        currentSwipe.startTime = Time::Now();
        currentSwipe.active = true;
        return;
    }
    // An inactive swipe has already given its direction or was cleaned, so the rest of the touch
    // is ignored until a finger comes down again.
    if (!currentSwipe.active || touch.phase == engine::TouchPhase::Stationary) return;

    currentSwipe.end = Vec3(touch.position);
    currentSwipe.endTime = Time::Now();
    const SwipeDir dir = AnalyzeSwipe(currentSwipe);
    // With no direction yet the swipe stays active, and a later frame measures it again from the
    // same start.
    if (dir == SwipeDir::None) return;
    HandleSwipe(dir);
    currentSwipe.active = false;
}

SwipeDir PlayerInput::AnalyzeSwipe(const Swipe& swipe) const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return SwipeDir::None;
    // Both points get the same depth, so the length is tested in world units; the direction below
    // comes from the pixels.
    const Vec3 from = camera->ScreenToWorld(swipe.start.WithZ(kSwipeDepth));
    const Vec3 to = camera->ScreenToWorld(swipe.end.WithZ(kSwipeDepth));
    if (Distance(from, to) < SWIPE_MIN_DISTANCE) return SwipeDir::None;

    SwipeDir result = SwipeDir::None;
    float best = 0;
    for (const Direction& direction : kDirections) {
        // A move of (30, -80) scores -80 for up, 80 for down, -30 for left and 30 for right, so
        // down wins.
        const float fit = Dot(swipe.end - swipe.start, direction.onScreen);
        if (fit <= best) continue;
        best = fit;
        result = direction.dir;
    }
    return result;
}

void PlayerInput::HandleSwipe(SwipeDir dir) {
    if (isHorizonReverse) dir = Mirrored(dir);
    // Stands before the tutorial call, so the tutorial does not hear of a locked direction.
    if (!isEnableVerticleMove && (dir == SwipeDir::Up || dir == SwipeDir::Down)) return;
    if (tutorialManager && tutorialManager->IsTutorial) tutorialManager->HandelInput(dir);
    if (playerControl->characterState) playerControl->characterState->HandleSwipe(dir);
}

void PlayerInput::SetVerticleMove(bool isEnable) {
    isEnableVerticleMove = isEnable;
    playerControl->character->isRollLoop = !isEnable;
}

void PlayerInput::CutTarget() {
    if (Input::TouchCount() == 0 && !Input::IsPointerHeld()) return;
    if (!Cam) Cam = engine::Camera::Main();
    if (!Cam) return;

    // The default length of 10 gives a ray of 15 units.
    const auto hit = engine::Physics::Raycast(Cam->ScreenRay(Input::PointerPosition()), laserLength * kCutReach);
    if (!hit) return;
    Ref<ObstacleComponent> obstacle = hit->node->Get<ObstacleComponent>();
    // The hit node may be a child of the obstacle, so its direct parent is tried too, but nothing
    // higher.
    if (!obstacle && hit->node->Parent()) obstacle = hit->node->Parent()->Get<ObstacleComponent>();
    if (obstacle) obstacle->HideObstacle();
}

void PlayerInput::ReadKeys() {
    for (const Direction& direction : kDirections) {
        // Keys that go down in the same frame are each handled, in table order.
        if (Input::WentDown(direction.key)) HandleSwipe(direction.dir);
    }
    if (Input::WentDown(Key::I)) GameEventDispatcher::dispatcherEvent(AnimatorEvent(AnimatorEventType::Need_Pet));
}

}  // namespace lumenar
