/*
 * Runs a reward box from its wait on the road to its tap or timeout. An enabled box names itself
 * to the level's goal, which later calls `Init` to fly it to `targetPos`. The flight's end starts
 * the wait, and from there `Step` drives the states. A timeout completes the level through the
 * goal, while a tap plays the opening clip, if there is one, and then shows the gift panel. Both
 * ways destroy the node.
 */
#include "game/run/goals/LevelRewardBoxControl.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {

const Register<LevelRewardBoxControl> kRegistered;

constexpr int kTutorialLevel = 1;
constexpr float kOpenAt = 0.95f;
constexpr float kTapReach = 200;
constexpr float kFrozenAbove = 0.98f;
constexpr float kThawedBelow = 0.01f;

}  // namespace

void LevelRewardBoxControl::Describe(Type<LevelRewardBoxControl>& type) {
    type.Field("selfanim", &LevelRewardBoxControl::selfanim)
        .Field("openAni", &LevelRewardBoxControl::openAni)
        .Field("timeLeftAnim", &LevelRewardBoxControl::timeLeftAnim)
        .Field("targetPos", &LevelRewardBoxControl::targetPos)
        .Field("MoveTime", &LevelRewardBoxControl::MoveTime)
        .Field("leftTime", &LevelRewardBoxControl::leftTime)
        .Field("ease", &LevelRewardBoxControl::ease);
}

std::string LevelRewardBoxControl::GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation) {
    if (!animation) return {};
    for (const auto& clip : animation->States()) {
        if (clip->enabled) return clip->Name();
    }
    return {};
}

// Setting `levelModelMgr` also marks the box as offered: from then on enabling or disabling it
// leaves the goal's `bigRewardBox` alone.
void LevelRewardBoxControl::Init(Ref<LevelModelManager> levelModelManager) {
    levelModelMgr = levelModelManager;
    state = State::移动;
    engine::Tweens::MoveLocal(node, targetPos, MoveTime).SetEase(ease).SetOwner(this).OnComplete([this] {
        StartToWait();
    });
}

void LevelRewardBoxControl::OnCreated() { itemLayer = Layers::Index("Item"); }

// A level's finish brings its box along the road, and the goal offers the box that it names; nothing else tells the
// goal which box is the level's.
void LevelRewardBoxControl::OnEnabled() {
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    if (goal && !levelModelMgr) goal->bigRewardBox = node;
}

void LevelRewardBoxControl::OnDisabled() {
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    if (goal && !levelModelMgr && goal->bigRewardBox == node) goal->bigRewardBox = nullptr;
}

void LevelRewardBoxControl::StartToWait() {
    state = levelModelMgr->levelID == kTutorialLevel ? State::新手引导 : State::等待点击;
    // If the countdown clip is missing or does not start, `leftTime` keeps its configured value.
    if (state == State::等待点击 && timeLeftAnim && timeLeftAnim->Play())
        leftTime = timeLeftAnim->DefaultState()->Length();
}

void LevelRewardBoxControl::DoUnClick() { levelModelMgr->GotoSucessResult(); }

void LevelRewardBoxControl::Step() {
    // In this state no countdown runs and no tap is looked for here.
    if (state == State::新手引导) return;
    // Must come before the freeze, which finds the clip by this name.
    curAnimClipName = GetCurrentPlayingAnimationClip(timeLeftAnim);
    FreezeCountdown(!Master::IsGameRun());
    if (!Master::IsGameRun()) return;
    if (state == State::等待点击) {
        AwaitTap();
    } else if (state == State::打开中) {
        const auto opening = selfanim->State(openAni->name);
        // An opening clip that stops short of its end would leave the level waiting for ever: the gift comes then too.
        if (!opening->enabled || opening->NormalizedTime() > kOpenAt) OfferGift();
    }
}

// Only a clip near full speed is stopped and only one near zero restarted, so a speed of 0.5 stays
// as it is. A name that isn't empty implies that `timeLeftAnim` exists.
void LevelRewardBoxControl::FreezeCountdown(bool isFrozen) {
    if (curAnimClipName.empty()) return;
    float& speed = timeLeftAnim->State(curAnimClipName)->speed;
    if (isFrozen && speed > kFrozenAbove) speed = 0;
    if (!isFrozen && speed < kThawedBelow) speed = 1;
}

void LevelRewardBoxControl::AwaitTap() {
    // Tested before the subtraction, so a tap in the frame that takes 0.01 down to -0.01 still
    // counts; the timeout follows a frame later.
    if (leftTime <= 0) {
        state = State::结束;
        DoUnClick();
        return node->Destroy();
    }
    leftTime -= Time::Delta();
    if (!IsTapped()) return;
    if (selfanim && openAni && selfanim->Play(openAni->name)) {
        state = State::打开中;
    } else {
        OfferGift();
    }
}

bool LevelRewardBoxControl::IsTapped() const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !engine::Input::PointerWentDown()) return false;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenRay(engine::Input::PointerPosition()), kTapReach, LayerMask::Only(itemLayer));
    // The nearest hit on the item layer must be this very node; a collider on a child node does
    // not count.
    return hit && hit->node == node;
}

// The goal is not told here, so its `isWaitBigRewardState` stays set until `GotoSucessResult`
// clears it.
void LevelRewardBoxControl::OfferGift() {
    state = State::结束;
    NXUIInterface::instance->ShowFragGifPanel();
    node->Destroy();
}

}  // namespace lumenar
