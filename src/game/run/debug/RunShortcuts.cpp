// Keys and buttons that drive a run by hand. No shipped scene carries them.

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Immediate.h"
#include "game/bosses/drask/BossDraskCGCtrl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/run/flow/LevelCGCtrl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/npc/HelpNPCController.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {

using engine::Immediate, engine::Input, engine::Key, engine::Screen;

/// V plays a cut-scene and the finish; B plays the failure.
class GameTest : public Component {
public:
    static void Describe(Type<GameTest>& type) { type.Field("cutScene", &GameTest::cutScene); }

    Ref<Template> cutScene;

    // Runs when the cut-scene that Step started has ended, and goes on to the finish.
    void OnVictoryCGEnd() { StartRoutine(ShowGameFinishDelay()); }
    // Not a coroutine itself: the cut-scene is destroyed and the pause lifted at the call, and the
    // routine handed back is that of RunOut.
    Routine ShowGameFinishDelay() {
        if (cgCtrl) cgCtrl->node->Destroy();
        Master::SetState(GameState::Running);
        return RunOut(AnimatorEventType::Mission_Success);
    }
    Routine ShowGameFailedDelay() { return RunOut(AnimatorEventType::Mission_Failed); }

private:
    void Step() override {
        // Without a cut-scene the key has nothing to play and leaves the game running.
        if (Input::WentDown(Key::V) && cutScene) {
            Master::SetState(GameState::Pause);
            cgCtrl = Instantiate(cutScene)->Get<LevelCGCtrl>();
            // The callback holds a reference that it tests first, so a cut-scene that outlives
            // this component ends without calling into it.
            cgCtrl->Play([self = Ref(this)] {
                if (self) self->OnVictoryCGEnd();
            });
        }
        if (Input::WentDown(Key::B)) StartRoutine(ShowGameFailedDelay());
    }

    // Both endings share this course and differ only in the pose. The hero is made invincible and
    // the level marked complete at once; after 1 second he slows to half speed and the camera is
    // told, and 2 seconds later the game pauses and the pose event goes out. It needs a hero in
    // the scene from the start.
    static Routine RunOut(AnimatorEventType pose) {
        const Ref<PlayerControl> hero = PlayerControl::Instance();
        hero->character->isInvicinble = true;
        Master::SetState(GameState::LevelComplete);
        co_await Seconds(1);
        hero->characterState->speed /= 2;
        CameraFollow::Instance->OnMissionComplete();
        co_await Seconds(2);
        Master::SetState(GameState::Pause);
        GameEventDispatcher::dispatcherEvent(hero, AnimatorEvent(pose, Random::Int(1, 3)));
    }

    Ref<LevelCGCtrl> cgCtrl;
};

/// F gives a flight, V plays the boss's end and Escape revives; buttons end the level and set its difficulty.
class Test : public Component {
public:
    static void Describe(Type<Test>& type) { type.Field("cutScenes", &Test::cutScenes); }
    static Vec3 VectorCross(Vec3 a, Vec3 b) { return Cross(a, b); }
    // Logs about 5.74, the angle in degrees whose sine is 0.1.
    static void TestT() { VelkoLog::Log(std::asin(0.1f) * engine::kRadToDeg); }
    // Static, so that it can be passed to Play as a plain function and does not depend on this
    // component being alive. It lifts the pause that OnBossDead sets.
    static void OnVictoryCGEnd() { Master::SetState(GameState::Running); }

    std::vector<Ref<Template>> cutScenes;  ///< by role index

    void OnBossDead() {
        const int role = GameDataManager::getCurrentRoleIndex();
        // A role with no cut-scene of its own has nothing to play, and the game is left running.
        if (role < 0 || role >= std::ssize(cutScenes)) return;
        Master::SetState(GameState::Pause);
        Instantiate(cutScenes[role])->Get<BossDraskCGCtrl>()->Play(OnVictoryCGEnd);
    }

private:
    void Step() override {
        constexpr float kFlightSeconds = 8;
        // Without a hero there is none to fly or to revive; the boss's end plays all the same.
        const Ref<PlayerControl> hero = PlayerControl::Instance();
        if (Input::WentDown(Key::F) && hero) {
            // The hero travels inside the event as the one who gets the prop, while this component
            // is given to the dispatcher as the sender.
            const CharacterGetPropEvent flight(hero, static_cast<int>(PropSpawnType::Flyer), kFlightSeconds);
            GameEventDispatcher::dispatcherEvent(Ref(this), flight);
        }
        if (Input::WentDown(Key::V)) OnBossDead();
        // Works only in a scene without a UIManager. The key is read as held, not as newly
        // pressed, so holding it before the hero dies is enough.
        if (hero && hero->character->isDead && !UIManager::instance && Input::IsHeld(Key::Escape)) {
            hero->Resurrection();
            VelkoLog::Log("复活!!");
        }
    }

    void DrawImmediate() override {
        const auto isPressed = [](float x, std::string_view caption) { return Immediate::Button({x, 0, 100, 50}, caption); };
        const Ref<LevelModelManager> goal = LevelModelManager::Instance();
        if (isPressed(0, "关卡失败")) goal->OnLevelEnd(false);
        if (isPressed(100, "关卡胜利")) {
            // The shown count is raised to the target first, so that the goal already reads as met
            // when completion is handled.
            goal->showNum = goal->targetNum;
            goal->OnLevelComplete();
        }
        // Measured from the right edge: on a screen 1280 wide the two buttons start at 1080 and
        // 1180.
        if (isPressed(Screen::Size().x - 200, "简单")) GroundManager::Instance()->SetDifficultyLevel(2);
        if (isPressed(Screen::Size().x - 100, "困难")) GroundManager::Instance()->SetDifficultyLevel(1);
    }
};

/// Buttons that summon helpers, clear the screen, revive, and change the level of the hero or the mech.
class Test1 : public Component {
    // Positions below are written for a screen of this size and stretched to the real one by
    // Place.
    static constexpr Vec2 kDesign{854, 480};
    // Item ids are a base plus the role index, so role 2 has item 102 for the hero and 1102 for
    // the mech.
    static constexpr int kFirstRole = 100, kFirstMech = 1100, kTopLevel = 10;

    // Width and height scale separately, so the layout fills any aspect ratio. On a screen of 1708
    // by 960, {80, 100, 30, 25} becomes {160, 200, 60, 50}.
    static Rect Place(float x, float y, float width, float height) {
        const Vec2 scale{Screen::Size().x / kDesign.x, Screen::Size().y / kDesign.y};
        return {x * scale.x, y * scale.y, width * scale.x, height * scale.y};
    }
    // The font follows the width alone and is cut to a whole number: 18 becomes 26 at a width of
    // 1280.
    static engine::ImmediateStyle Style() { return {.fontSize = std::trunc(Screen::Size().x * 18 / kDesign.x)}; }

    // The prefab at the path must carry a HelpNPCController, which is used at once.
    static void Summon(std::string_view path) {
        Instantiate(Templates::Require(path), Vec3(0, 0, 5), Quat())->Get<HelpNPCController>()->StartAutoAttack(0);
    }

    // Shows and changes the level of whichever item the weapon belongs to, the mech's or the
    // hero's. A weapon of the plain type has no such item and gets no controls. The caption counts
    // roles from 1, the item id from 0.
    static void DrawLevelControls(const BulletEmitter& weapon) {
        if (weapon.shooterType == ShooterType::普通) return;
        const bool isMech = weapon.shooterType == ShooterType::机甲;
        const int role = GameDataManager::getCurrentRoleIndex();
        const int itemId = (isMech ? kFirstMech : kFirstRole) + role;
        const int level = ItemManager::instance->GetItem(itemId).Level();
        Immediate::Box(Place(0, 50, 150, 25), fmt::format("{}{}", isMech ? "当前机甲编号：" : "当前主角编号：", role + 1), Style());
        Immediate::Box(Place(0, 75, 140, 25), fmt::format("当前等级：{}", level), Style());
        Immediate::Box(Place(0, 100, 70, 25), "等级：", Style());

        int newLevel = level;
        // The button comes before the limit in the condition because calling it also draws it; the
        // other way round it would vanish at the top level. The level stays between 1 and 10.
        if (Immediate::Button(Place(80, 100, 30, 25), "+", Style()) && level < kTopLevel) ++newLevel;
        if (Immediate::Button(Place(120, 100, 30, 25), "-", Style()) && level > 1) --newLevel;
        if (newLevel == level) return;
        // The item is upgraded before the event goes out, so that listeners reading the level find
        // the new one.
        ItemManager::instance->UpgradeItemTo(itemId, newLevel);
        GameEventDispatcher::dispatcherEvent(FirePointUpdateEvent());
    }

    void DrawImmediate() override {
        const auto isPressed = [](float x, float width, std::string_view caption) {
            return Immediate::Button(Place(x, 0, width, 50), caption, Style());
        };
        const Ref<PlayerControl> hero = PlayerControl::Instance();
        if (isPressed(0, 100, "召唤机甲")) Summon("Mechs/MechNpc_1");
        if (isPressed(120, 100, "召唤Koruba")) Summon("Players/KorubaNpc_1");
        if (isPressed(310, 100, "购买机甲")) ShipsControl::Instance()->CallMech();
        if (isPressed(420, 100, "全屏炸弹")) PlayerAttackCtrl::Instance()->ClearAroundMonster(1000);
        // The button is first here too, so it is drawn in every state, but pressing it revives
        // only a dead hero in a paused game. The hero is looked at only once the button is pressed
        // and the game is paused.
        if (isPressed(520, 50, "复活") && Master::GameState() == GameState::Pause && hero->character->isDead) {
            hero->Resurrection();
        }
        // The level controls appear only while the scene has an emitter.
        if (const Ref<BulletEmitter> weapon = FindInScene<BulletEmitter>()) DrawLevelControls(*weapon);
    }
};

const Register<GameTest, Test, Test1> kRunShortcuts;

}  // namespace lumenar
