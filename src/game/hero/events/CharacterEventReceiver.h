#pragma once
#include "game/hero/events/CharacterEvents.h"

namespace lumenar {

/// Turns the character events into calls on a runner's controller, state and health. Every runner has one.
class CharacterEventReceiver : public Component {
public:
    Ref<CharacterControl> characterCtrl;

    // These act on the controller that the event names.
    void OnCharacterStateChange(const EventSender& sender, const CharacterStateChangeEvent& event);
    void OnCharacterAcc(const CharacterAccEvent& event);
    void OnCharacterBounce(const CharacterBounceEvent& event);
    void OnCharacterHitEnemy(const CharacterHitEvent& event);

    void OnCharacterDie(const EventSender& sender, const CharacterDieEvent& event);
    /// Only the hero's receiver acts.
    void OnCharacterHurt(const CharacterGetHurtEvent& event);
    /// The runner ran into an obstacle that hurts.
    void OnCharacterGetObstacle();
    void OnHurt() { lockHurt = false; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void ForEachHandler(void (*action)(std::string_view, const OnGameEvent&));
    void TakeHit(const CharacterGetHurtEvent& event);
    void Die();

    bool lockHurt = false;  ///< a reaction to a hit must not cause another
};

}  // namespace lumenar
