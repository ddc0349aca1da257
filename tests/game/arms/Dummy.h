/*
 * Supplies the target that the bullet and weapon tests shoot at, which records the damage, stun
 * and slowing it receives by message.
 */
#pragma once
#include "game/monsters/weapons/WeaponTypes.h"
#include "support/SceneTest.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// A target on the monsters' layer that adds up what it is sent.
struct Dummy : Component {
    // Messages are sent by name, so a handler missing here would never be called.
    static void Describe(Type<Dummy>& type) {
        type.Method("OnBulletHurt", &Dummy::OnBulletHurt)
            .Method("OnHurt", &Dummy::OnHurt)
            .Method("OnStun", &Dummy::OnStun)
            .Method("OnSlow", &Dummy::OnSlow);
    }

    // The collider sits on a child, so a hit has to travel up to the handlers. The parent is set
    // first, which makes the position relative to it, or to the world without one.
    static Ref<Dummy> At(Vec3 position, Ref<Node> parent = {}) {
        const Ref<Node> node = engine::SceneTest::Spawn(
            R"(<Node layer="Monster"><Dummy/><Node name="Body"><BoxCollider size="3 4 2" isTrigger="true"/></Node></Node>)");
        node->SetParent(parent);
        node->SetLocalPosition(position);
        return node->Get<Dummy>();
    }

    void OnBulletHurt(float damage) { bulletHurt += damage; }
    void OnHurt(float damage) { areaHurt += damage; }
    // Keeps the latest value, unlike the damage sums.
    void OnStun(float seconds) { stun = seconds; }
    void OnSlow(SlowInfo info) { slow = info; }

    float bulletHurt = 0, areaHurt = 0, stun = 0;
    SlowInfo slow;
};

}  // namespace lumenar
