#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

class PoseMixer;

/// What Animator and ClipPlayer share: a turn between the steps and the late steps, on the node's timeline, in which
/// they pose the nodes below and call clip events.
class PoseDriver : public Component {
public:
    static void Describe(Type<PoseDriver>& type);
    /// The frame's turn of every enabled driver.
    static void AdvanceAll();

    PoseDriver();
    ~PoseDriver() override;

    bool callsEvents = true;

    /// Moves on by `seconds`, which may be zero, poses the nodes and calls the events that were passed.
    virtual void Advance(float seconds) = 0;
    /// Looks the animated nodes up again, after some were added or replaced.
    void Rebind();

protected:
    void OnEnabled() override;

    PoseMixer& Mixer();
    /// The place within a clip of a time that runs on past its ends.
    static float WrapTime(float time, float length, WrapMode mode);
    /// Takes note of the events that lie between two such times.
    void NoteEvents(std::span<const ClipEvent> events, float from, float to, float length, WrapMode mode);
    /// Call it last: the receivers may do anything to this driver.
    void CallNotedEvents();

private:
    std::unique_ptr<PoseMixer> mixer;
    std::vector<ClipEvent> notedEvents;
    bool isListed = false;
};

}  // namespace engine
