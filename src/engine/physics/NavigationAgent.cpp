/*
 * Moves the node once a step: a horizontal stride towards the destination, then a ray down to find
 * the height to stand at.
 */
#include "engine/physics/NavigationAgent.h"

#include "engine/clocks/Time.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

const Register<NavigationAgent> kRegistered;

/// How far above and below its feet the agent looks for ground.
constexpr float kGroundReach = 2;

}  // namespace

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::speed)
        .Field("turnSpeed", &NavigationAgent::turnSpeed)
        .Field("stoppingDistance", &NavigationAgent::stoppingDistance)
        .Field("ground", &NavigationAgent::ground);
}

void NavigationAgent::OnDisabled() {
    destination.reset();
    velocity = {};
}

void NavigationAgent::Step() {
    velocity = {};
    if (!destination) return;
    const Vec3 position = node->Position();
    const Vec3 way = (*destination - position).WithY(0);
    // Capped so that it can't overshoot: with 0.07 to go at full speed but only 0.05 left before
    // stoppingDistance, it moves 0.05.
    const float stride = std::min(speed * Time::Delta(), way.Length() - stoppingDistance);
    // Also keeps a zero time step away from the division below. The destination stays set, so the
    // agent walks on if it is moved away.
    if (stride <= 0) return;

    const Vec3 above = position + way.Normalized() * stride + Vec3::Up() * kGroundReach;
    const auto footing = Physics::Raycast({above, Vec3::Down()}, 2 * kGroundReach, ground);
    // Without footing the node stays put with zero velocity, and tries again next step.
    if (!footing) return;
    velocity = (footing->point - position) / Time::Delta();
    node->SetPosition(footing->point);
    node->SetRotation(RotateTowards(node->Rotation(), Quat::LookRotation(way), turnSpeed * Time::Delta()));
}

}  // namespace engine
