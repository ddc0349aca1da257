#pragma once
#include "core/Vocabulary.h"
#include "game/hero/control/SwipeDir.h"

namespace engine {
class CharacterController;
}

namespace lumenar {

class CharacterControl;
class Healthy;
class SkillControl;
struct TrackInfo;

enum class Position { Middle, Left, Right };
enum class TurnDir { None, Left, Right };

/// A runner's lane, flags and tunables: what its movement states, the power-ups and the obstacles share about it.
class Character : public Component {
public:
    static void Describe(Type<Character>& type);

    /// Seconds of safety after running into an obstacle.
    static inline float InvicinbleTime = 3;

    Ref<CharacterControl> playerCtrl;
    Ref<engine::CharacterController> characterController;
    Ref<SkillControl> skillCtrl;
    Ref<Healthy> healthy;

    int trackId = 0;  ///< the lane: -1 left, 0 middle, 1 right
    Position positionStand = Position::Middle;
    SwipeDir directInput = SwipeDir::Up;
    TurnDir turnInput = TurnDir::None;
    Vec3 moveDir;

    // What the runner is doing.
    bool isAutoMove = false;  ///< carried along an obstacle's path
    bool isJump = false;
    bool isRoll = false;
    bool isRollLoop = false;
    bool isFly = false;
    bool isInArir = false;  ///< the model plays its in-air animation
    bool isBounce = false;
    bool isShiftMove = false;  ///< changing lanes
    bool isAcc = false;
    bool isAccUp = false;  ///< the acceleration raises the speed rather than lowering it
    bool isRide = false;
    bool isRunBack = false;
    bool isReverse = false;
    bool isDieByTrigger = false;
    bool isDead = false;
    bool isCanShift = true;
    bool isCanControl = true;

    // Power-ups; SkillControl keeps their clocks.
    bool isInvicinble = false;
    bool isGrowUp = false;
    bool isShield = false;
    bool isMagnet = false;
    bool isSpeedUp = false;
    bool isShootDoubleDamage = false;

    // Set only by templates. The first five forbid jumping.
    bool isClimp = false;
    bool isFall = false;
    bool isDriverTiger = false;
    bool isShipEat = false;
    bool isShipFire = false;
    bool isShot = false;  ///< flung straight at the last bounce's target

    float rollTime = 0;  ///< what is left of the roll
    float MaxRollTime = 1;
    float acceleratorTime = 0;  ///< spent in the acceleration
    float MaxAccTime = 0.6f;
    float flyHeight = 0;
    float flySpeedMultiplier = 0;
    float flySpeed = 0;
    float magnetDis = 25;
    float jumpTime = 0;  ///< since take-off
    float jump_y = 0;    ///< the camera target's height at take-off
    float cur_y = 0;     ///< the runner's height at take-off

    /// Moves `track` lanes to the right, staying on the road.
    void ChangeTrack(int track);
    void SetTurnInput(TurnDir dir) { turnInput = dir; }
    /// The road streamer's one record, which the next query overwrites.
    TrackInfo& GetMoveDirection(Vec3 position);
    int GetCurrrentTrackIdByPos() const { return 0; }
    /// Moves `positionStand` by the last lane input, and uses that input up.
    void CheckTrack();
    void JumpSeccond();

private:
    void OnStarted() override;
};

}  // namespace lumenar
