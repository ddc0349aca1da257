/*
 * Runs a frame as a fixed sequence of engine phases, with the components' turns from Scheduler
 * between them. Systems register per phase through FrameSystem, and Step sets the clocks before
 * anything runs. Scaled time also feeds a backlog that is spent in fixed steps, with the remainder
 * carried to the next frame.
 */
#include "engine/scene/World.h"

#include <map>

#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;

/// Scaled time that no fixed step has covered yet.
double fixedBacklog = 0;

std::multimap<int, void (*)()>& Systems(Phase phase) {
    // A multimap keeps systems of equal order in the sequence in which they were registered.
    static std::map<Phase, std::multimap<int, void (*)()>> systems;
    return systems[phase];
}

void Run(Phase phase) {
    for (const auto& [order, run] : Systems(phase)) Guarded("engine", run);
}

}  // namespace

FrameSystem::FrameSystem(Phase phase, void (*run)(), int order) { Systems(phase).emplace(order, run); }

void World::Step(float realSeconds, bool draw) {
    // The cap comes before the scale: 0.5 s at scale 2 gives 0.2 s of scaled time, while the
    // unscaled clock moves on by the full 0.5 s.
    const float frameTime = std::min(realSeconds, kLongestFrame) * Time::scale;
    ++Time::frameCount;
    Time::unscaledDelta = realSeconds;
    Time::realNow += realSeconds;
    Time::delta = frameTime;
    Time::now += frameTime;

    Run(Phase::Begin);
    Scheduler::RunStarts();
    Run(Phase::Input);
    Scheduler::RunStarts();

    // Code in the fixed turns reads the fixed step as its delta; the frame's own value is put back
    // after the loop.
    Time::delta = Time::kFixedStep;
    for (fixedBacklog += frameTime; fixedBacklog >= Time::kFixedStep; fixedBacklog -= Time::kFixedStep) {
        Scheduler::Run(Scheduler::Turn::FixedStep);
        Run(Phase::AfterFixedStep);
        Scheduler::ResumeRoutines(Wait::Resume::AfterFixedStep);
    }
    Time::delta = frameTime;

    Scheduler::Run(Scheduler::Turn::Step);
    Scheduler::RunCalls();
    Scheduler::ResumeRoutines(Wait::Resume::AfterSteps);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Scheduler::Run(Scheduler::Turn::LateStep);
    Run(Phase::Contacts);
    Scheduler::RunStarts();

    Run(Phase::Layout);
    Run(Phase::Visibility);
    Run(Phase::Immediate);
    if (draw) Run(Phase::Draw);

    Scheduler::ResumeRoutines(Wait::Resume::AtEndOfFrame);
    SceneTree::EndFrame();
    Run(Phase::End);
}

void World::Reset() {
    // A last hook may make a new node.
    for (int round = 0; round < 10 && !SceneTree::Roots().empty(); ++round) SceneTree::DestroyScene(true);
    SceneTree::EndFrame();
    Run(Phase::Reset);
    Clock::ResetNamed();
    fixedBacklog = Time::now = Time::realNow = Time::sceneStart = 0;
    Time::delta = Time::unscaledDelta = 0;
    Time::scale = 1;
}

}  // namespace engine
