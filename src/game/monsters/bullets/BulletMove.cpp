/*
 * Fires scenery projectiles at intervals and steers each one level towards its target.
 * ButtelCreater hands the target over right after making the projectile, which then turns, speeds
 * up and moves along its own forward. One without a target flies straight on, and nothing here
 * ends it.
 */
#include "game/monsters/bullets/BulletMove.h"

namespace lumenar {
namespace {

const Register<BulletMove, ButtelCreater> kRegistered;

constexpr float kArrivalDistance = 5;

}  // namespace

// Only the yaw is taken from the direction, so a node that was pitched or rolled is levelled by
// the same share.
void VeerTowards(Node& node, Vec3 point, float share) {
    const float yaw = Quat::LookRotation(point - node.Position()).EulerAngles().y;
    node.SetRotation(Slerp(node.Rotation(), Quat::Euler(0, yaw, 0), share));
}

void BulletMove::Describe(Type<BulletMove>& type) {
    type.Field("speed", &BulletMove::speed)
        .Field("acceleration", &BulletMove::acceleration)
        .Field("_skewing", &BulletMove::_skewing)
        .Field("turnSpeed", &BulletMove::turnSpeed)
        .Field("turnacceleration", &BulletMove::turnacceleration)
        .Field("_target", &BulletMove::_target);
}

void BulletMove::Step() {
    const float time = Time::Delta();
    turnSpeed += time * turnacceleration;
    speed += time * acceleration;
    if (_target) VeerTowards(*node, _target->Position() + Vec3::Right() * _skewing, time * turnSpeed);
    node->Translate(Vec3::Forward() * (time * speed));
    // Measured from the target itself, not from the skewed point it aims at.
    if (_target && Distance(node->Position(), _target->Position()) < kArrivalDistance) node->Destroy();
}

void ButtelCreater::Describe(Type<ButtelCreater>& type) {
    type.Field("bullet", &ButtelCreater::bullet)
        .Field("target", &ButtelCreater::target)
        .Field("delyTime", &ButtelCreater::delyTime);
}

void ButtelCreater::Step() {
    // It fires at most once a step, so a long frame isn't made up for with extra shots.
    if (!bullet || Time::Now() - startTime <= delyTime) return;
    startTime = Time::Now();
    Instantiate(bullet, node->Position(), node->Rotation())->Get<BulletMove>()->_target = target;
}

}  // namespace lumenar
