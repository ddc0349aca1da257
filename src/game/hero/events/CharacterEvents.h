/*
 * Defines the events as small structs over GameEvent, each handing its Name to the base. A sender
 * fills one through its constructor and dispatches it, and a listener registers under the same
 * Name and gets the concrete type. Two events must not share a Name, or a listener would be called
 * with a type it does not expect.
 */
#pragma once
#include "core/events/GameEventDispatcher.h"
#include "game/hero/movement/CharacterState.h"

/// What runners and the things around them tell each other. CharacterEventReceiver acts on most of it.
namespace lumenar {

// A declaration is enough here, as the events hold these types only through Ref.
class Ground;
class ObstacleComponent;

/// A runner entered (`isAcc`) or left a pad that changes its speed.
struct CharacterAccEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_ACC_EVT";
    // A leaving event needs only `isAcc`; the rest default to null, zero and false. A handler
    // therefore has to test `isAcc` before it touches the controller.
    explicit CharacterAccEvent(bool isAcc, Ref<CharacterControl> characterCtrl = {}, float accTime = 0,
                               Ref<CameraParameterRecorder> recorder = {}, bool speedUp = false)
        : GameEvent(Name),
          isAcc(isAcc),
          characterCtrl(characterCtrl),
          accTime(accTime),
          recorder(recorder),
          speedUp(speedUp) {}

    bool isAcc;
    // Must be set when `isAcc` is true: the receiver uses it without a check.
    Ref<CharacterControl> characterCtrl;
    float accTime;
    Ref<CameraParameterRecorder> recorder;
    bool speedUp;
};

/// A runner begins a charge.
struct CharacterAccHitEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_HIT_ACC_EVT";
    // As with the pad event, only `isAcc` is required, so the controller may be null.
    explicit CharacterAccHitEvent(bool isAcc, Ref<CharacterControl> characterCtrl = {}, float accTime = 0,
                                  float damage = 0, float maxSpeed = 0)
        : GameEvent(Name),
          isAcc(isAcc),
          characterCtrl(characterCtrl),
          accTime(accTime),
          damage(damage),
          maxSpeed(maxSpeed) {}

    bool isAcc;
    Ref<CharacterControl> characterCtrl;
    float accTime;
    float damage;
    float maxSpeed;
};

/// A runner is thrown in an arc.
struct CharacterBounceEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_BOUNCE_EVT";
    // Takes the target before the start, while the receiver passes the start first to
    // BounceToPosition. Both are Vec3, so the compiler does not notice a swap.
    CharacterBounceEvent(Vec3 target, Vec3 startPos, float speedX, float gravity, Ref<CharacterControl> playerControl,
                         Ref<CameraParameterRecorder> recorder)
        : GameEvent(Name),
          target(target),
          startPos(startPos),
          gravity(gravity),
          speedX(speedX),
          playerControl(playerControl),
          recorder(recorder) {}

    Vec3 target;
    Vec3 startPos;
    // The constructor takes `speedX` before `gravity`, the reverse of the order here; both are
    // floats, so arguments have to be checked by hand.
    float gravity;
    float speedX;
    // Must be set, together with its movement state: the receiver calls through both without a
    // check.
    Ref<CharacterControl> playerControl;
    Ref<CameraParameterRecorder> recorder;
};

struct CharacterCleanObstacleEvent : GameEvent {
    // Differs from the type's name, so a search for one does not find the other.
    static constexpr const char* Name = "CHARACTER_INVINCIBLE_EVT";
    CharacterCleanObstacleEvent() : GameEvent(Name) {}
};

/// The sender is the controller that is to react, if any.
struct CharacterDieEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_DIE_EVT";
    // Names no runner. Each receiver compares the sender with its own controller, so without a
    // controller as sender none of them reacts.
    CharacterDieEvent() : GameEvent(Name) {}
};

struct CharacterEnterGroundEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_ENTER_GROUND_EVT";
    explicit CharacterEnterGroundEvent(Ref<Ground> ground) : GameEvent(Name), ground(ground) {}

    Ref<Ground> ground;
    // The constructor leaves this empty; a sender that wants it filled assigns it afterwards.
    Ref<CharacterControl> playerControl;
};

// Carries no duration, unlike the flight by pet.
struct CharacterFlyByItemEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_USE_FLY_EVT";
    CharacterFlyByItemEvent() : GameEvent(Name) {}
};

struct CharacterFlyByPetEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_FLY_BY_PET_EVT";
    // Explicit, so that a bare number does not turn into this event unnoticed.
    explicit CharacterFlyByPetEvent(float duration) : GameEvent(Name), duration(duration) {}

    float duration;
};

/// Hurts the hero, whoever sends it.
struct CharacterGetHurtEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_GET_HURT_EVT";
    CharacterGetHurtEvent(float damage, bool shakeCamera) : GameEvent(Name), damage(damage), shakeCamera(shakeCamera) {}

    // Reaches the hero's health only if he is neither invincible nor shielded.
    float damage;
    // The shake follows only a hit that his health accepted, so a blocked one does not move the
    // camera.
    bool shakeCamera;
};

// Not among the events the receiver registers for; its OnCharacterGetObstacle takes no event and
// has to be called directly.
struct CharacterGetObstacleEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_GET_OBSTACLE_EVT";
    CharacterGetObstacleEvent(Ref<ObstacleComponent> obstacleComp, Ref<CharacterControl> playerControl)
        : GameEvent(Name), obstacleComp(obstacleComp), playerControl(playerControl) {}

    Ref<ObstacleComponent> obstacleComp;
    Ref<CharacterControl> playerControl;
};

/// A runner took a power-up; `propType` is a PropSpawnType.
struct CharacterGetPropEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_GET_PROP_EVT";
    CharacterGetPropEvent(Ref<CharacterControl> characterCtrl, int propType, float duration)
        : GameEvent(Name), characterCtrl(characterCtrl), propType(propType), duration(duration) {}

    Ref<CharacterControl> characterCtrl;
    // A plain int, so the compiler does not check it against the enum.
    int propType;
    float duration;
};

// Names no runner, so a listener has to know for itself whom it concerns.
struct CharacterGrowUpEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_GROW_UP_EVT";
    explicit CharacterGrowUpEvent(float duration) : GameEvent(Name), duration(duration) {}

    float duration;
};

/// A runner strikes an enemy in passing.
struct CharacterHitEvent : GameEvent {
    static constexpr const char* Name = "Character_Hit_Event";
    explicit CharacterHitEvent(Ref<CharacterControl> characterCtrl) : GameEvent(Name), characterCtrl(characterCtrl) {}

    // Becomes the sender of the HitEnemy animation, which makes this runner's models the ones
    // asked to animate.
    Ref<CharacterControl> characterCtrl;
};

// Has the same content as CharacterHitEvent but its own Name, so listeners to one do not hear the
// other.
struct CharacterHitPetBossEvent : GameEvent {
    static constexpr const char* Name = "CharacterHitPetBossEvent";
    explicit CharacterHitPetBossEvent(Ref<CharacterControl> characterCtrl)
        : GameEvent(Name), characterCtrl(characterCtrl) {}

    Ref<CharacterControl> characterCtrl;
};

// Has no fields, so a listener learns only that it happened and, if it asks, who sent it.
struct CharacterResurrectionEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_RESURRECTION_EVT";
    CharacterResurrectionEvent() : GameEvent(Name) {}
};

/// The road streamer, as sender, asks for another movement state.
struct CharacterStateChangeEvent : GameEvent {
    static constexpr const char* Name = "CHARACTER_STATE_CHANGE_EVT";
    CharacterStateChangeEvent(CharacterStateType characterStateType, Ref<CharacterControl> playerControl)
        : GameEvent(Name), characterStateType(characterStateType), playerControl(playerControl) {}

    // The receiver switches state for SplineRun and Running; another value leaves the state as it
    // is but still sets `changeCharacterState`.
    CharacterStateType characterStateType;
    Ref<CharacterControl> playerControl;
};

struct CharacterUseMagnetEvent : GameEvent {
    // Sender and listener should both use this constant, since a retyped string would have to
    // match it letter for letter.
    static constexpr const char* Name = "CHARACTER_US_MANET_EVT";
    explicit CharacterUseMagnetEvent(float duration) : GameEvent(Name), duration(duration) {}

    float duration;
};

/// Every live bullet removes itself.
struct ClearBulletEvent : GameEvent {
    static constexpr const char* Name = "ClearBulletEvent";
    ClearBulletEvent() : GameEvent(Name) {}
};

/// The followers add this to their lead.
struct DecreaseNPCDistanceEvent : GameEvent {
    static constexpr const char* Name = "DECREASE_NPC_DISTANCE_EVT";
    explicit DecreaseNPCDistanceEvent(float descreaseDis) : GameEvent(Name), descreaseDis(descreaseDis) {}

    // Because it is added, a negative value lowers the lead.
    float descreaseDis;
};

/// A weapon's level changed: the emitters set themselves up again.
struct FirePointUpdateEvent : GameEvent {
    static constexpr const char* Name = "FirePoint_Update_EVT";
    // Carries neither weapon nor level, so a listener has to look up the current ones itself.
    FirePointUpdateEvent() : GameEvent(Name) {}
};

}  // namespace lumenar
