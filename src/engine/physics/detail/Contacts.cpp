// Once a frame, finds the triggers that were entered or left since the frame before.

#include <algorithm>

#include "engine/clocks/Time.h"
#include "engine/physics/detail/CollisionWorld.h"
#include "engine/physics/detail/ContactMatrix.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A collider that covers more than this within a frame was placed rather than moved, and is not swept.
constexpr float kTeleportSpeed = 200;
constexpr float kTeleportMargin = 2;

struct Contact {
    Ref<Collider> first, second;
    bool isEntry;
};

bool IsTouching(const Proxy& first, const Proxy& second) {
    return std::ranges::find(first.touching, &second) != first.touching.end();
}

bool CanMeet(const Proxy& first, const Proxy& second) {
    if (!first.collider->IsTrigger() && !second.collider->IsTrigger()) return false;
    return first.collider->node != second.collider->node && ContactMatrix::PartnersOf(first.layer).Has(second.layer);
}

class ContactSearch {
public:
    std::vector<Contact> Run() {
        const std::vector<Proxy*> moved = world.TakeMoved();
        for (Proxy* proxy : moved) MeasureMotion(*proxy);
        for (Proxy* proxy : moved) FindEntries(*proxy);
        for (Proxy* proxy : moved) FindExits(*proxy);
        for (Proxy* proxy : moved) proxy->motion = {};
        return std::move(contacts);
    }

private:
    static Bounds Passed(const Proxy& proxy) { return SweptBack(proxy.volume.WorldBounds(), proxy.motion); }

    void MeasureMotion(Proxy& proxy) {
        const Vec3 center = proxy.volume.center;
        const Vec3 motion = center - proxy.lastCenter.value_or(center);
        proxy.lastCenter = center;
        if (motion == Vec3::Zero() || motion.Length() > kTeleportSpeed * Time::Delta() + kTeleportMargin) return;
        proxy.motion = motion;
        world.Cover(proxy, Passed(proxy));
    }

    void FindEntries(Proxy& proxy) {
        std::vector<Proxy*> met = world.Near(Passed(proxy), ContactMatrix::PartnersOf(proxy.layer));
        std::erase_if(met, [&proxy](const Proxy* other) { return !Enters(proxy, *other); });
        // A shield picked up just ahead of an obstacle must come first.
        std::ranges::stable_sort(met, {}, [&proxy](const Proxy* other) {
            return Dot(other->volume.center - proxy.volume.center, proxy.motion);
        });
        for (Proxy* other : met) {
            proxy.touching.push_back(other);
            other->touching.push_back(&proxy);
            contacts.push_back({proxy.collider, other->collider, true});
        }
    }

    static bool Enters(const Proxy& proxy, const Proxy& other) {
        if (!CanMeet(proxy, other) || IsTouching(proxy, other)) return false;
        // The faster one of a pair finds the contact, so that its contacts come in the order of its way.
        if (other.motion.SqrLength() > proxy.motion.SqrLength()) return false;
        // A trigger that merely stands on the road has not entered it.
        const bool hasMesh = proxy.volume.kind == Volume::Kind::Mesh || other.volume.kind == Volume::Kind::Mesh;
        if (hasMesh && proxy.motion == other.motion && IsScenery(proxy) && IsScenery(other)) return false;
        return proxy.volume.Touches(other.volume, proxy.motion - other.motion);
    }

    static bool IsScenery(const Proxy& proxy) {
        return proxy.collider->IsTrigger() != (proxy.volume.kind == Volume::Kind::Mesh);
    }

    void FindExits(Proxy& proxy) {
        std::erase_if(proxy.touching, [&](Proxy* other) {
            if (CanMeet(proxy, *other) && proxy.volume.Touches(other->volume)) return false;
            std::erase(other->touching, &proxy);
            contacts.push_back({proxy.collider, other->collider, false});
            return true;
        });
    }

    CollisionWorld& world = CollisionWorld::Instance();
    std::vector<Contact> contacts;
};

void ReportContacts() {
    const auto isLive = [](Ref<Collider> collider) { return collider && collider->IsActiveAndEnabled(); };
    for (const auto& [first, second, isEntry] : ContactSearch().Run()) {
        // An earlier contact may have removed either side. Once begun, though, a contact is told to both.
        if (!isLive(first) || !isLive(second)) continue;
        const auto report = isEntry ? Hooks::TriggerEntered : Hooks::TriggerExited;
        report(*first->node, second);
        if (first && second) report(*second->node, first);
    }
}

const FrameSystem kContacts(Phase::Contacts, ReportContacts);

}  // namespace
}  // namespace engine
