#pragma once
#include <deque>

#include "drive/pilot/RoadAhead.h"
#include "engine/input/Input.h"
#include "game/hero/control/SwipeDir.h"

namespace lumenar::drive {

class Session;

/// Plays a run with one finger. It reads the scene to decide, and changes nothing in it. Like a player on a phone it
/// cannot steer while touches aim. It presses a skill that is charged when obstacles crowd the road ahead outside a
/// boss's level, or when a guide asks; it leaves the mech alone. In the TV edition it has the remote control's arrows
/// instead: they steer, answer a guide and, held, clear the way in a shooting section.
class Pilot {
public:
    /// Lets a pilot play the session's runs from now on, unless the session is idle.
    static void Engage(Session& session);
    static void Disengage(Session& session);

    /// The seed chooses the way at forks.
    Pilot(std::uint64_t seed, bool isRemote) : forkTurn(seed), isRemote(isRemote) {}

    /// Call it before each frame.
    void Step();

private:
    bool AnswerGuide();
    bool AnswerLesson();
    bool ChooseFork();
    /// Presses the first skill button that is charged and would serve now.
    bool UseSkill(std::span<const Sighting> sightings);
    std::optional<Vec2> ServingSkill(std::span<const Sighting> sightings);
    /// Taps the reward box at a level's end, and takes the gift that it holds once its chest has dropped in and its
    /// prize has turned over.
    bool TakeReward();
    void Shoot(const PlayerControl& hero);

    void Tap(Vec2 point);
    void Swipe(SwipeDir dir);
    /// In the TV edition, in place of the finger.
    void StepRemote(const PlayerControl* hero, std::span<const Sighting> sightings);
    void Press(engine::Key key);
    /// False if the finger was up already.
    bool Lift();

    RoadAhead road;
    std::deque<engine::InputEvent> gesture;  ///< an event for each of the coming frames
    std::uint64_t forkTurn;
    bool isAiming = false;
    bool isRemote;
    bool isArrowHeld = false;
    int weakPointFrames = 0;  ///< that a boss's weak points have been lit
    int skillRest = 0;  ///< frames before the next skill press, so that a refused one is not pressed again at once
    int giftFrames = 0;  ///< that the gift has been up, looked at before it is taken
};

}  // namespace lumenar::drive
