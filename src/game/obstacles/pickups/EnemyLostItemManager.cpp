/*
 * Turns a layout node into a burst of collectibles: each child marks one slot, and CreateItems
 * makes one copy per child and starts its CoinShapeEffect from the common origin. The manager
 * publishes itself as a static instance when it is created and holds the list of layouts.
 * ShowItems and HideItems swap the slots for coins and back while a layout is edited.
 */
#include "game/obstacles/pickups/EnemyLostItemManager.h"

#include "core/log/VelkoLog.h"
#include "game/monsters/control/MonsterTypes.h"
#include "game/obstacles/pickups/PickupSpawn.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {

const Register<EnemyLostItemGroup, EnemyLostItemManager> kRegistered;

/// Named as its template is, so that the pool can hand it out again once it has been collected.
Ref<Node> CreateCopy(Ref<Template> prefab, Ref<Node> parent = {}) {
    const Ref<Node> copy = Instantiate(prefab, parent);
    copy->SetName(prefab->Name());
    copy->SetActive(true);
    return copy;
}

// The pose is copied before the old node is destroyed. It is a local pose, so both nodes need the
// same parent for the slot to stay put.
void Replace(Node& old, Node& replacement) {
    replacement.SetLocalPose(old.LocalPosition(), old.LocalRotation(), old.LocalScale());
    old.DestroyNow();
}

}  // namespace

void EnemyLostItemManager::Describe(Type<EnemyLostItemManager>& type) {
    type.Field("lostItemGroups", &EnemyLostItemManager::lostItemGroups);
}

void EnemyLostItemGroup::Describe(Type<EnemyLostItemGroup>& type) {
    type.Field("moveType", &EnemyLostItemGroup::moveType)
        .Field("totalTime", &EnemyLostItemGroup::totalTime)
        .Field("delay", &EnemyLostItemGroup::delay)
        .Field("speed", &EnemyLostItemGroup::speed)
        .Field("showGizmos", &EnemyLostItemGroup::showGizmos)
        .Field("ModelSize", &EnemyLostItemGroup::ModelSize)
        .Method("ShowItems", &EnemyLostItemGroup::ShowItems)
        .Method("HideItems", &EnemyLostItemGroup::HideItems);
}

void EnemyLostItemGroup::CreateItems(Vec3 position, Quat rotation, DropType dropType, int id) {
    // Other drop types are passed over without an error.
    if (dropType != DropType::收集物) return;
    const Ref<Template> prefab = SpawnManager::Instance()->TemplateOf(SpawnType::收集物, id);
    if (!prefab || !prefab->Get<PickupSpawn>())
        return VelkoLog::Error("There is no collectible to drop with the id", id);

    for (const Ref<Node>& offset : node->Children()) {
        const Ref<PickupSpawn> item = CreateCopy(prefab)->Get<PickupSpawn>();
        // Init switches the effect off, so it must run before ShowCoinShapeEffect switches it on.
        item->Init();
        // Each copy starts at the common origin, not in its slot; the effect carries it out. The
        // copy has no parent, so this local pose is also its world pose.
        item->node->SetLocalPose(position, rotation * offset->LocalRotation(), Vec3::One() * ModelSize);
        item->coinShapeEffect.ShowCoinShapeEffect(moveType, delay, speed, totalTime, position, rotation,
                                                  offset->LocalPosition());
    }
}

void EnemyLostItemGroup::ShowItems() {
    const Ref<Template> coin = SpawnManager::Instance()->TemplateOf(SpawnType::收集物, 1);
    if (!coin) return;
    // Every child is replaced, so running this twice leaves the same number of coins.
    for (const Ref<Node>& child : node->Children()) Replace(*child, *CreateCopy(coin, node));
}

void EnemyLostItemGroup::HideItems() {
    for (const Ref<Node>& child : node->Children()) {
        // Children that carry no pickup are already plain points and stay as they are.
        if (child->Get<PickupSpawn>()) Replace(*child, *Node::Create("point", node));
    }
}

void EnemyLostItemGroup::DrawEditorGuides(EditorView& view) {
    if (showGizmos) view.DrawSphere({}, node->Position(), 0.5f, Color::Blue());
}

}  // namespace lumenar
