/*
 * Hands out copies of the scene's templates and takes them back for reuse. A take finds the
 * template, asks TakeFree for a copy waiting under its name, and has MakeCopy build and count one
 * only when none waits. Every return ends in Store, which files the copy under its current name,
 * so a name changed while it was out puts it where later takes do not look. The editing functions
 * bypass both the pool and the counts. Light data comes from one table that all instances share,
 * and GetSpawnObjectByPrefab applies it, while GetObjectFromPool and GetBossObject do not.
 */
#include "game/run/pool/SpawnManager.h"

#include "core/log/VelkoLog.h"
#include "game/obstacles/pickups/PickupSpawn.h"
#include "game/run/Numbered.h"

namespace lumenar {

namespace {

const Register<SpawnManager> kRegistered;

/// Far above the road.
constexpr Vec3 kBirthplace{0, 1000, 0};

// None for an id outside the list and also for an empty slot, which preloading leaves for each
// template that the level does not name.
Ref<Template> Slot(const SpawnManager::TemplateList& list, int id) {
    const Ref<Template>* slot = Numbered(list, id);
    return slot ? *slot : nullptr;
}

// Empty slots are passed over, and the first of several templates with the same name wins.
Ref<Template> Named(const SpawnManager::TemplateList& list, std::string_view name) {
    const auto found =
        std::ranges::find_if(list, [&](Ref<Template> prefab) { return prefab && prefab->Name() == name; });
    return found == list.end() ? nullptr : *found;
}

Ref<Node> Copy(Ref<Template> prefab) { return prefab ? Instantiate(prefab, kBirthplace, Quat()) : nullptr; }

// The template's name replaces the one that the copy was made with, so that Store later files it
// under the key that TakeFree searches.
Ref<Node> NamedCopy(Ref<Template> prefab) {
    const Ref<Node> copy = Copy(prefab);
    if (copy) copy->SetName(prefab->Name());
    return copy;
}

}  // namespace

void SpawnManager::Describe(Type<SpawnManager>& type) {
    type.Field("prefabs", &SpawnManager::prefabs)
        .Field("prefabNames", &SpawnManager::prefabNames)
        .Field("pickups", &SpawnManager::pickups)
        .Field("props", &SpawnManager::props)
        .Field("bossPrefabs", &SpawnManager::bossPrefabs)
        .Field("monsterPrefabs", &SpawnManager::monsterPrefabs)
        .Field("monsterNames", &SpawnManager::monsterNames)
        .Field("bulletPrefabs", &SpawnManager::bulletPrefabs)
        .Field("builds", &SpawnManager::builds)
        .Field("effects", &SpawnManager::effects)
        .Field("CoinNum", &SpawnManager::CoinNum);
}

// An entry whose copy was destroyed while waiting still counts until TakeFree drops it.
int SpawnManager::FreeCount(std::string_view name) const {
    const auto found = objectDicPool.find(name);
    return found == objectDicPool.end() ? 0 : static_cast<int>(found->second.size());
}

Ref<Template> SpawnManager::TemplateOf(SpawnType type, int spawnID) const {
    switch (type) {
        case SpawnType::障碍物:
            return Slot(prefabs, spawnID);
        case SpawnType::收集物:
            return Slot(pickups, spawnID);
        case SpawnType::道具:
            return Slot(props, spawnID);
        case SpawnType::怪物:
            return Slot(monsterPrefabs, spawnID);
        default:
            return nullptr;
    }
}

Ref<Node> SpawnManager::TakeFree(std::string_view name) {
    const auto found = objectDicPool.find(name);
    Ref<Node> taken;
    // A copy may have been destroyed while it waited.
    while (!taken && found != objectDicPool.end() && !found->second.empty()) {
        taken = found->second.front();
        found->second.pop_front();
    }
    return taken;
}

// Only copies made during a take come through here. Stock uses Copy instead, so preloading leaves
// the counts alone, and a missing template is not counted either.
Ref<Node> SpawnManager::MakeCopy(Ref<Template> prefab, std::string_view kind) {
    const Ref<Node> copy = NamedCopy(prefab);
    if (!copy) return copy;
    ++madeCopies[std::string(kind)];
    ++madeByName[fmt::format("{} {}", kind, prefab->Name())];
    return copy;
}

// The first list that holds the template decides: one that is both an obstacle and a building
// counts as "obstacle". Pickups and props come out as "other".
std::string_view SpawnManager::KindOf(const Ref<Template>& prefab) const {
    const auto holds = [&](const TemplateList& list) { return std::ranges::find(list, prefab) != list.end(); };
    if (holds(prefabs)) return "obstacle";
    if (holds(builds)) return "building";
    if (holds(monsterPrefabs)) return "monster";
    if (holds(bossPrefabs)) return "boss";
    return "other";
}

Ref<Node> SpawnManager::Take(Ref<Template> prefab) {
    if (!prefab) return nullptr;
    const Ref<Node> pooled = TakeFree(prefab->Name());
    if (!pooled) return MakeCopy(prefab, KindOf(prefab));
    // Store made the copy a child of this node, so it is detached before the taker gets it.
    pooled->SetParent(nullptr);
    return pooled;
}

Ref<Node> SpawnManager::GetSpawnObjectByPrefab(Ref<Template> prefab, bool /*isBuild*/) {
    const Ref<Node> taken = Take(prefab);
    // Applied on every take, to pooled and new copies alike. It does nothing when the take gave
    // none.
    AddLightData(taken);
    return taken;
}

Ref<Node> SpawnManager::GetSpawnObject(SpawnType type, int spawnID) {
    // Only ids below 1 are reported here. An id past the end of its list, or one of an empty slot,
    // gives none without a message.
    if (spawnID < 1) {
        engine::Log::Error(fmt::format("GetSpawnObject {}: no template numbered {}", engine::EnumName(type), spawnID));
        return nullptr;
    }
    return GetSpawnObjectByPrefab(TemplateOf(type, spawnID));
}

Ref<Node> SpawnManager::GetObjectFromPool(int ID) {
    const Ref<Template> prefab = Slot(prefabs, ID);
    if (!prefab) {
        VelkoLog::Log(fmt::format("ID: {} 的障碍物不存在！", ID));
        return nullptr;
    }
    if (const Ref<Node> pooled = TakeFree(prefab->Name())) return pooled;
    const Ref<Node> made = MakeCopy(prefab, "obstacle");
    VelkoLog::Log("Instantiate : " + made->Name());
    return made;
}

Ref<Node> SpawnManager::GetBossObject(int bossID) {
    const Ref<Template> boss = Slot(bossPrefabs, bossID);
    if (!boss) engine::Log::Error(fmt::format("GetBossObject: no boss numbered {}", bossID));
    return Take(boss);
}

bool SpawnManager::Store(Ref<Node> obj) {
    // Once this component is destroyed, a returned copy is destroyed too instead of being hung
    // under its node. That counts as stored, so AddObjectToPool does not report a duplicate.
    if (isClosing) {
        obj->Destroy();
        return true;
    }
    obj->SetActive(false);
    obj->SetParent(node);
    std::deque<Ref<Node>>& free = objectDicPool[obj->Name()];
    // A copy queued twice would be handed to two takers at once. The search is linear in the
    // copies waiting under this name, and a repeated return has still deactivated and reparented
    // the copy.
    if (std::ranges::find(free, obj) != free.end()) return false;
    free.push_back(obj);
    return true;
}

// A null template is harmless: Copy gives none and PutbackSpawnObject ignores it, so callers can
// pass on a failed load unchecked.
void SpawnManager::Stock(Ref<Template> prefab, int count) {
    for (int i = 0; i < count; ++i) PutbackSpawnObject(Copy(prefab));
}

void SpawnManager::PutbackSpawnObject(Ref<Node> obj) {
    if (!obj) return;
    // Must come before Store, which uses the name as the key: "Pine(Clone)" has to land under
    // "Pine".
    obj->SetName(TemplateNameOf(*obj));
    Store(obj);
}

void SpawnManager::AddObjectToPool(Ref<Node> obj) {
    if (obj && !Store(obj)) VelkoLog::Log(obj->Name() + " already exist");
}

void SpawnManager::Clean() { StartRoutine(DestoryObjectInPool()); }

Routine SpawnManager::DestoryObjectInPool() {
    // The names are copied first because the routine pauses between them, and a copy returned
    // meanwhile can add a key and upset an iteration over the pool itself. Names added after this
    // point are not cleaned.
    std::vector<std::string> names;
    for (const auto& [name, free] : objectDicPool) names.push_back(name);
    for (const std::string& name : names) {
        while (const Ref<Node> free = TakeFree(name)) free->Destroy();
        co_await NextFrame();
    }
}

Ref<Template> SpawnManager::GetBuildPrefab(std::string_view name) const { return Named(builds, name); }

Ref<Template> SpawnManager::GetEffectPrefab(std::string_view name) const { return Named(effects, name); }

Ref<Node> SpawnManager::GetEffectPrefabByID(int id) const {
    // Only an id past the end is logged; an id below 1 or an empty slot gives none silently.
    if (id > std::ssize(effects)) VelkoLog::Log(fmt::format("SpawnManager 特效组 缺少{}号特效！！！", id));
    const Ref<Template> effect = Slot(effects, id);
    return effect ? Instantiate(effect) : nullptr;
}

// Folders are tried in the order given and the first hit wins, so the error means that no folder
// has the name.
Ref<Template> SpawnManager::LoadAllPath(std::span<const std::string_view> paths, std::string_view name) {
    for (std::string_view path : paths) {
        if (const Ref<Template> found = Templates::Load(fmt::format("{}/{}", path, name))) return found;
    }
    engine::Log::Error(fmt::format("{} error", name));
    return nullptr;
}

Ref<Node> SpawnManager::GetSpawnObjectInEdit(SpawnType type) const {
    return Copy(Slot(prefabs, static_cast<int>(type) + 1));
}

Ref<Node> SpawnManager::GetSpawnObjectInEdit(int ID) const {
    if (!Numbered(prefabs, ID)) engine::Log::Info(fmt::format("GetSpawnObjectInEdit ID无效 ：{}", ID));
    return Copy(Slot(prefabs, ID));
}

Ref<Node> SpawnManager::GetSpawnObjectInEdit(SpawnType type, int spawnID) const {
    return Copy(TemplateOf(type, spawnID));
}

Ref<Node> SpawnManager::GetBuildObjectInEdit(std::string_view name) const {
    const Ref<Node> copy = NamedCopy(GetBuildPrefab(name));
    if (!copy) VelkoLog::Error(fmt::format("error: 未找到build({})!", name));
    AddLightData(copy);
    return copy;
}

Ref<Node> SpawnManager::GetEffectPrefabInEdit(std::string_view name) const { return NamedCopy(GetEffectPrefab(name)); }

// Writes each pickup's place in the list into the template itself, so copies made afterwards carry
// it. Empty slots and pickups without a PickupSpawn are skipped but keep their number.
void SpawnManager::UpdateObstacleID() {
    for (int id = 1; id <= std::ssize(pickups); ++id) {
        const Ref<Template> pickup = Slot(pickups, id);
        if (pickup && pickup->Get<PickupSpawn>()) pickup->Get<PickupSpawn>()->spawnID = id;
    }
}

void SpawnManager::ImportLightData() {
    // A missing configuration still leaves an empty table here, so the import is not tried again.
    if (!lightList) lightList = LightTable::Import();
}

void SpawnManager::AddLightData(Ref<Node> obj) {
    if (lightList && obj) lightList->ApplyTo(*obj, engine::LogLevel::Error);
}

}  // namespace lumenar
