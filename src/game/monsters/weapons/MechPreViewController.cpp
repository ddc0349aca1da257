/*
 * Stands one or two mech models in the panel, starts their emitters and lends them bullets.
 * Emitters reach the pool through `instance`; shots wait there in lists keyed by node name until
 * they are asked for again.
 */
#include "game/monsters/weapons/MechPreViewController.h"

#include "game/hero/models/PlayerModelController.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/weapons/BulletEmitter.h"

namespace lumenar {
namespace {

const Register<MechPreViewController> kRegistered;

constexpr int kTopLevel = 3;
constexpr Vec3 kOutOfSight{0, 1000, 0};

}  // namespace

void MechPreViewController::Describe(Type<MechPreViewController>& type) {
    type.Field("MechContainerCenter", &MechPreViewController::MechContainerCenter)
        .Field("MechContainerLeft", &MechPreViewController::MechContainerLeft)
        .Field("MechContainerRight", &MechPreViewController::MechContainerRight);
}

void MechPreViewController::OnCreated() {
    instance = this;
    for (const Ref<Bullet>& bullet : FindAllInScene<Bullet>()) bullet->node->Destroy();
}

void MechPreViewController::ShowMechPreView(int type, int mechIndex) {
    if (type < 1 || type > kTopLevel) return;
    const bool isAlone = type == kTopLevel;
    MechContainerCenter->SetActive(isAlone);
    MechContainerLeft->SetActive(!isAlone);
    MechContainerRight->SetActive(!isAlone);
    // Type 1 puts level 1 left and level 2 right, type 2 puts 2 and 3, and type 3 fills the
    // centre. So type + 1 never passes the top level.
    LoadMechModel(mechIndex, type, isAlone ? MechContainerCenter : MechContainerLeft);
    if (!isAlone) LoadMechModel(mechIndex, type + 1, MechContainerRight);
}

void MechPreViewController::LoadMechModel(int mechIndex, int level, Ref<Node> parent) {
    const Ref<Template> mech = Templates::Load(fmt::format("Mechs/Mech{}", mechIndex));
    if (!mech) return;
    const Ref<Node> model = Instantiate(mech, Vec3{}, Quat::Identity(), parent);
    model->SetLocalPosition({});
    playerModelCtrl = model->Get<PlayerModelController>();
    if (playerModelCtrl) playerModelCtrl->ShowMechPreView(level);
    if (const auto emitter = model->GetInChildren<BulletEmitter>()) emitter->StartMechPreView(mechIndex, level);
}

Ref<Node> MechPreViewController::GetSpawnObjectByPrefab(Ref<Template> prefab) {
    if (!prefab) {
        engine::Log::Info("the preview was asked for a shot without a template");
        return nullptr;
    }
    // The loop takes entries from the front until one still exists; an empty list falls through to
    // a new shot.
    for (auto& free = objectDicPool[prefab->Name()]; !free.empty();) {
        const Ref<Node> shot = free.front();
        free.pop_front();
        if (!shot) continue;  // destroyed while it waited, with the scene it flew in
        shot->SetParent(nullptr);
        return shot;
    }
    const Ref<Node> shot = Instantiate(prefab, kOutOfSight, Quat::Identity());
    // AddObjectToPool files a shot under its node's name, so it must equal the template's or the
    // shot would never be found again.
    shot->SetName(prefab->Name());
    return shot;
}

void MechPreViewController::AddObjectToPool(Ref<Node> obj) {
    if (!obj) return;
    // A closing pool is about to lose its node, so it can no longer keep shots beneath it.
    if (isClosing) return obj->Destroy();
    obj->SetActive(false);
    obj->SetParent(node);
    auto& free = objectDicPool[obj->Name()];
    // A shot listed twice would be lent to two guns at once.
    if (std::ranges::find(free, obj) != free.end()) return engine::Log::Info(obj->Name() + " already exist");
    free.push_back(obj);
}

}  // namespace lumenar
