#pragma once
#include "core/Vocabulary.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/clocks/Clock.h"
#include "engine/graph/GraphAction.h"

namespace lumenar {

/// The base of actions that play a clip, and may slow their object's LocalClock for a part of it. The clock eases down
/// over one window's length before `slowStart`, and returns at `slowEnd` or when the state is left.
class SlowMotionClipAction : public engine::GraphAction {
protected:
    template <class T>
    static Type<T>& DescribeClip(Type<T>& type) {
        return type.Field("gameObject", &SlowMotionClipAction::gameObject)
            .Field("UseSlowMotion", &SlowMotionClipAction::UseSlowMotion)
            .Field("slowStart", &SlowMotionClipAction::slowStart)
            .Field("slowEnd", &SlowMotionClipAction::slowEnd)
            .Field("slowSpeed", &SlowMotionClipAction::slowSpeed);
    }

    // A state left inside the window would leave the monster slowed for good.
    void OnExit() override { EndSlowMotion(); }

    /// Starts the timer anew. Finishes the action, and returns false, when the clip cannot be played.
    bool DoPlayAnimation(const std::string& clipName, float fade);
    /// The frame's time for the object.
    float OwnDelta() const;
    void AdvanceTimer();

    Ref<Node> self;
    Ref<engine::ClipPlayer> player;
    std::shared_ptr<engine::ClipState> anim;
    float timer = 0;  ///< seconds of the clip

private:
    enum class Window { Before, Inside, After };

    void EndSlowMotion();

    engine::Var<Ref<Node>> gameObject;
    bool UseSlowMotion = false;
    float slowStart = 0, slowEnd = 0;  ///< shares of the clip
    float slowSpeed = 0;

    Window slowStep = Window::Before;
    Ref<engine::LocalClock> localClock;  ///< only while it is slowed
    float preAniSpeed = 1;
};

}  // namespace lumenar
