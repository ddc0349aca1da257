/*
 * Times frames of a crowded fight and fails when the median reaches 2 ms. Every timed frame first
 * lets Reload top up the bullets and then runs the game, so spawning counts towards the cost. The
 * hero stands under a lasting shield, and the monsters must all survive to the end for the figures
 * to hold.
 */
#include <chrono>

#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/MonsterTest.h"
#include "game/monsters/bullets/Bullet.h"

namespace lumenar {
namespace {

using ShootingBenchmark = MonsterTest;

constexpr int kMonsters = 30, kBullets = 200, kFrames = 900;

/// Keeps that many of the hero's bullets in the air, fanned out over the crowd.
void Reload(Ref<Node> gun) {
    const Ref<Template> needle = Templates::Require("Bullets/Needle");
    // Only the missing bullets are spawned. SetParent is what brings the loop to its end, since
    // the gun's children are counted.
    while (gun->ChildCount() < kBullets) {
        const Ref<Node> shot = SpawnManager::Instance()->GetSpawnObjectByPrefab(needle);
        shot->SetParent(gun);
        shot->SetLocalPose({}, Quat::Euler(Random::Float(-20, 3), Random::Float(-25, 25), 0), Vec3::One());
        shot->SetActive(true);
        Bullet& bullet = *shot->Get<Bullet>();
        bullet.damageRangeLow = bullet.damageRangeHigh = 1;
        // The end point is worked out from the world position and direction, so the shot must
        // already have its parent and its pose.
        bullet.Init(shot->Position() + shot->Forward() * bullet.range, 0, nullptr);
    }
}

TEST_F(ShootingBenchmark, AFrameWith30MonstersAnd200BulletsTakesUnder2Ms) {
    StartStanding();
    // The duration has to be in place before the shield is raised.
    PlayerAttackCtrl::Instance()->shieldDuration = engine::kInfinity;
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const std::string kinds[] = {"Beetle", "Turret", "Moth", "Hopper", "Cogwheel"};
    for (int i = 0; i < kMonsters; ++i) {
        const std::string& kind = kinds[i % std::size(kinds)];
        Place(kind, {Random::Float(-4, 4), kind == "Moth" ? 5.0f : 0, 15.0f + i}, 1e6f);
    }
    const Ref<Node> gun = Node::Create("Gun");
    gun->SetPosition(HeroPosition() + Vec3(0, 2, 1));

    std::vector<double> milliseconds;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Reload(gun);
        RunFrames();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Had a monster been lost on the way, later frames would have carried a lighter load than the
    // test's name promises.
    ASSERT_EQ(std::ssize(Registry().monsters), kMonsters);
    std::ranges::sort(milliseconds);
    fmt::print("{} monsters, {} bullets: median {:.3f} ms, 99th percentile {:.3f} ms\n", kMonsters, kBullets,
               milliseconds[kFrames / 2], milliseconds[kFrames * 99 / 100]);
    // The median is checked so that a few slow frames cannot fail the test.
    EXPECT_LT(milliseconds[kFrames / 2], 2);
}

}  // namespace
}  // namespace lumenar
