/*
 * Plays the run by turning what it sees into touches or key presses, with at most one event pushed
 * per Step. Engage hangs a Pilot on the session's beforeFrame table; Disengage takes it off and
 * releases what may be held. A Step looks at the road, then, once `gesture` is empty, asks its
 * helpers in a fixed order, and the first to claim the frame ends the search. `isAiming` tells
 * whether an aiming finger rests on the screen; while it does, guide, fork, skill button and
 * reward box have Lift raise it before they tap.
 */
#include "drive/pilot/Pilot.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "drive/pilot/Aiming.h"
#include "drive/pilot/Steering.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/control/PlayerInput.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/goals/LevelRewardBoxControl.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/streaming/RoadChooser.h"
#include "game/run/tutorial/TutorialManager.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/levels/LevelType.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/GuidUI.h"
#include "ui/run/hud/HudWidgets.h"
#include "ui/run/TutorialUI.h"

namespace lumenar::drive {
namespace {

using engine::Canvas, engine::Input, engine::InputEvent;

constexpr const char* kActionName = "pilot";
constexpr float kSwipeLength = 200;  ///< canvas units
/// So many obstacles within that reach ahead are worth a skill.
constexpr int kCrowd = 3;
// The comparison is strict: obstacles at 5, 12 and 29 ahead make a crowd, while one at exactly 30
// is not counted.
constexpr float kCrowdReach = 30;
// ServingSkill counts this down, and it runs only on frames that get as far as considering a
// skill, so the rest can last longer than 90 frames.
constexpr int kSkillRest = 90;
/// Before lit weak points are worth a skill: the first time they light, their lesson comes first.
constexpr int kWeakPointReaction = 30;
constexpr int kGiftLookFrames = 90;  ///< for its chest to drop in and its prize to turn over

const std::map<SwipeDir, Vec2> kSwipeWays{
    {SwipeDir::Up, {0, 1}}, {SwipeDir::Down, {0, -1}}, {SwipeDir::Left, {-1, 0}}, {SwipeDir::Right, {1, 0}}};
// A gesture without an entry here gets no swipe, though AnswerLesson still claims the frame.
const std::map<Gesture, SwipeDir> kLessonAnswers{{Gesture::Left, SwipeDir::Left},
                                                 {Gesture::Right, SwipeDir::Right},
                                                 {Gesture::Up, SwipeDir::Up},
                                                 {Gesture::Down, SwipeDir::Down}};

const Verb kPilot("pilot", [](Session& session, Arguments words) {
    // Other words are refused here, so the next line can take whatever is not `on` as `off`.
    if (words.Text(0) != "on" && words.Text(0) != "off") throw Failure("expected on or off");
    words.Text(0) == "on" ? Pilot::Engage(session) : Pilot::Disengage(session);
});

/// A boss's lit weak points: a skill breaks them all as its cut-scene ends.
bool IsBossWeakPointLit() {
    const Ref<MonsterManager> registry = MonsterManager::Instance();
    return registry && std::ranges::any_of(registry->monsters, [](const Ref<MonsterControl>& monster) {
               return monster && monster->isBoss && monster->isShowWeakPoint;
           });
}

SwipeDir Mirrored(SwipeDir dir) {
    return dir == SwipeDir::Left ? SwipeDir::Right : dir == SwipeDir::Right ? SwipeDir::Left : dir;
}

}  // namespace

void Pilot::Engage(Session& session) {
    if (session.GetOptions().idle) return;
    const Options& options = session.GetOptions();
    // The hook owns the pilot. Engaging again replaces it with a fresh one, whose queue is empty
    // and whose fork turn starts from the seed again.
    session.beforeFrame[kActionName] = [pilot = std::make_shared<Pilot>(options.seed, options.launch.tv)] { pilot->Step(); };
}

void Pilot::Disengage(Session& session) {
    // The hook goes first, so that the pilot does not press anything more in the frame run below.
    // If none was engaged, there is nothing to release and no frame is run.
    if (session.beforeFrame.erase(kActionName) == 0) return;
    if (session.GetOptions().launch.tv) {
        Input::Push(InputEvent::KeyUp(engine::Key::Up));
    } else if (Input::IsPointerHeld()) {
        Input::Push(InputEvent::TouchUp(Input::PointerPosition()));
    } else {
        return;
    }
    session.Frame();
}

void Pilot::Step() {
    const Ref<PlayerControl> hero =
        Master::IsGameRun() && GroundManager::Instance() ? PlayerControl::Instance() : nullptr;
    // This runs even while a gesture is playing out. Look divides movement by a single frame's
    // time, so looking only after a three-frame tap would make everything seem three times as
    // fast.
    const std::vector<Sighting> sightings = hero ? road.Look(*hero, kPlanSeconds) : std::vector<Sighting>();
    // Counts frames in a row: a single frame without lit points starts it again from 0.
    weakPointFrames = IsBossWeakPointLit() ? weakPointFrames + 1 : 0;
    if (isRemote) {
        if (gesture.empty()) StepRemote(hero.Pointer(), sightings);
    } else if (gesture.empty() && !TakeReward() && !AnswerGuide() && !(PlayerControl::instance && ChooseFork())) {
        // The helpers in the condition above return true when they claim the frame, even if they
        // queued nothing. That keeps the hero from being steered while a guide or a fork waits for
        // its answer.
        if (hero && hero->isShootMode) {
            // Until the points have been lit for 30 frames UseSkill is not even called, so
            // skillRest stands still during ordinary shooting.
            if (weakPointFrames < kWeakPointReaction || !UseSkill(sightings)) Shoot(*hero);
        } else if (!Lift() && hero && !AnswerLesson() && !UseSkill(sightings)) {
            Swipe(Steer(*hero, sightings));
            // Steer may answer None, which leaves the queue empty and the frame free. After a real
            // swipe this tap must not follow, because Tap replaces the whole queue.
            if (const std::optional<Vec2> enemy = TapEnemyPoint(); enemy && gesture.empty()) Tap(*enemy);
        }
    }
    if (gesture.empty()) return;
    // A tap or a swipe takes three Steps to go out, and no new decision is made until its last
    // event has left.
    Input::Push(std::move(gesture.front()));
    gesture.pop_front();
}

void Pilot::StepRemote(const PlayerControl* hero, std::span<const Sighting> sightings) {
    const bool isGuided = GuidUI::Instance && GuidUI::Instance->tutorialType != UITutorialType::None;
    const bool wantsHeld = isGuided || (hero && hero->isShootMode);
    // Only a change of the wanted state sends a key event, so a long hold is one KeyDown and,
    // later, one KeyUp. Steering waits for the release, since Up is one of its keys too.
    if (wantsHeld != isArrowHeld) {
        isArrowHeld = wantsHeld;
        gesture = {isArrowHeld ? InputEvent::KeyDown(engine::Key::Up) : InputEvent::KeyUp(engine::Key::Up)};
    } else if (!isArrowHeld && hero && !AnswerLesson()) {
        Swipe(Steer(*hero, sightings));
    }
}

void Pilot::Press(engine::Key key) { gesture = {InputEvent::KeyDown(key), InputEvent::KeyUp(key)}; }

bool Pilot::AnswerGuide() {
    const UITutorialType guide = GuidUI::Instance ? GuidUI::Instance->tutorialType : UITutorialType::None;
    if (guide == UITutorialType::None) return false;
    // The release uses up this frame. The guide is tapped on a later Step, if it is still up.
    if (Lift()) return true;
    const std::optional<Vec2> point =
        guide == UITutorialType::Skill ? FindTouchPoint("GameRunUI.UseWeaponSkill") : Canvas::ToScreen({});
    if (point) Tap(*point);
    return true;
}

bool Pilot::UseSkill(std::span<const Sighting> sightings) {
    const std::optional<Vec2> button = ServingSkill(sightings);
    if (!button) return false;
    // An aiming finger comes up first.
    if (!Lift()) {
        Tap(*button);
        skillRest = kSkillRest;
    }
    // True for a mere lift as well. skillRest is set only with a tap, so after a lift the next
    // call chooses a button afresh.
    return true;
}

std::optional<Vec2> Pilot::ServingSkill(std::span<const Sighting> sightings) {
    const Ref<GameRunUI> display = GameRunUI::instance;
    // Counted down before the test: after a tap sets 90, the next 89 calls find it above zero and
    // the ninetieth may press again.
    if (skillRest > 0) --skillRest;
    if (!display || skillRest > 0 || Master::GameState() != GameState::Running) return std::nullopt;
    // A boss is fought with the gun: the levels time his fight for it, and a skill would cut it short. Only his lit
    // weak points are worth the weapon's or the lamp's skill, which breaks them as the gun would, all at once.
    const bool isWeakPointLit = weakPointFrames >= kWeakPointReaction;
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    if (!isWeakPointLit && goal && goal->type == LevelType::KillBoss) return std::nullopt;
    const auto owns = [](int item) { return ItemManager::instance->GetItem(item).Count() > 0; };
    const int hero = GameDataManager::getCurrentRoleId();
    // Things to jump over or roll under count like walls; only prizes and gaps are left out.
    const auto walls = std::ranges::count_if(sightings, [](const Sighting& sighting) {
        return sighting.kind != Sighting::Kind::Prize && sighting.kind != Sighting::Kind::Gap &&
               sighting.ahead < kCrowdReach;
    });
    const bool isCrowded = walls >= kCrowd;
    // A button whose gear the hero lacks opens its page over the paused run.
    const struct {
        const char* handler;
        Ref<SkillCdItem> coolDown;
        bool isReady;
    } buttons[] = {
        {"GameRunUI.UsePetSkill", display->PetSCItem, isCrowded && !isWeakPointLit},
        {"GameRunUI.UseDeviceSkill", display->DeviceSCItem,
         (isCrowded || isWeakPointLit) && owns(DeviceManager::GetDeviceIdByRole(hero))},
        {"GameRunUI.UseWeaponSkill", display->WeaponSCItem,
         (isCrowded || isWeakPointLit) && owns(EquipManagerV2::GetEquipidByRole(hero))},
    };
    // The table's order is the order of preference. A button that is cooling down or cannot be
    // found passes the turn to the next, and with weak points lit the pet's is left out.
    for (const auto& button : buttons) {
        if (!button.isReady || button.coolDown->IsCd()) continue;
        if (const std::optional<Vec2> point = FindTouchPoint(button.handler)) return point;
    }
    return std::nullopt;
}

bool Pilot::AnswerLesson() {
    const Ref<TutorialManager> lesson = TutorialManager::Instance();
    if (!lesson || !lesson->IsTutorial) return false;
    // The frame is claimed even when no gesture is shown, so neither a skill nor steering
    // interferes for as long as the lesson lasts.
    if (lesson->isShowUI && kLessonAnswers.contains(lesson->showGesture)) Swipe(kLessonAnswers.at(lesson->showGesture));
    return true;
}

bool Pilot::ChooseFork() {
    if (std::ranges::none_of(FindAllInScene<RoadChooser>(), [](Ref<RoadChooser> fork) { return fork->enable; }))
        return false;
    if (Lift()) return true;
    std::vector<Vec2> ways;
    for (const char* caption : {"^", "<--", "-->"}) {
        if (const std::optional<Vec2> button = FindTouchPoint(caption)) ways.push_back(*button);
    }
    // With a turn of 7 and three buttons found, 7 % 3 = 1 picks the second, and the next tap takes
    // the third. An empty list is skipped, as the remainder would divide by zero.
    if (!ways.empty()) Tap(ways[forkTurn++ % ways.size()]);
    return true;
}

bool Pilot::TakeReward() {
    if (const std::optional<Vec2> take = FindTouchPoint("FragGifPanel.OnConfirm")) {
        // The tap does not reset the count, so a panel that stays up is tapped again as soon as
        // the queue is empty. Only its absence sets the count back to 0.
        if (++giftFrames >= kGiftLookFrames) Tap(*take);
        return true;
    }
    giftFrames = 0;
    const Ref<LevelRewardBoxControl> box = FindInScene<LevelRewardBoxControl>();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!box || box->state != LevelRewardBoxControl::State::等待点击 || !camera) return false;
    if (!Lift()) Tap(camera->WorldToScreen(box->Get<engine::Collider>()->WorldBounds().center).XY());
    return true;
}

void Pilot::Shoot(const PlayerControl& hero) {
    const std::optional<Vec2> point = AimPoint(hero);
    if (!point) {
        Lift();
        return;
    }
    // The first point puts the finger down and later ones drag it. The flag stays set until Lift
    // clears it, so one touch spans many Steps.
    gesture.push_back(std::exchange(isAiming, true) ? InputEvent::TouchMove(*point) : InputEvent::TouchDown(*point));
}

void Pilot::Tap(Vec2 point) {
    // Assigning replaces anything still queued, so call it only with an empty queue, as Step
    // ensures.
    gesture = {InputEvent::TouchDown(point), InputEvent::TouchMove(point), InputEvent::TouchUp(point)};
}

void Pilot::Swipe(SwipeDir dir) {
    if (dir == SwipeDir::None) return;
    if (isRemote) {
        // The arrows go through the same mirror as swipes.
        if (PlayerControl::Instance()->playerInput->isHorizonReverse) dir = Mirrored(dir);
        const std::map<SwipeDir, engine::Key> arrows{{SwipeDir::Up, engine::Key::Up}, {SwipeDir::Down, engine::Key::Down},
                                                     {SwipeDir::Left, engine::Key::Left}, {SwipeDir::Right, engine::Key::Right}};
        return Press(arrows.at(dir));
    }
    Vec2 way = kSwipeWays.at(dir) * kSwipeLength;
    // Turned around beforehand, so that the game's own reversal cancels out: Left starts as (-200,
    // 0) and is sent as (200, 0). A hero must exist here; the callers have checked.
    if (PlayerControl::Instance()->playerInput->isHorizonReverse) way.x = -way.x;
    const Vec2 end = Canvas::ToScreen(way);
    gesture = {InputEvent::TouchDown(Canvas::ToScreen({})), InputEvent::TouchMove(end), InputEvent::TouchUp(end)};
}

bool Pilot::Lift() {
    if (!std::exchange(isAiming, false)) return false;
    // Goes up where the pointer is now, so that the release does not drag the aim elsewhere.
    gesture = {InputEvent::TouchUp(Input::PointerPosition())};
    return true;
}

}  // namespace lumenar::drive
