#pragma once
#include <deque>
#include <map>
#include <span>

#include "core/Callbacks.h"
#include "game/run/pool/PrefabLightData.h"

namespace lumenar {

struct PreloadingData;

enum class SpawnType { 障碍物, 收集物, 道具, 怪物, Num };

/// The scene's templates by id, which counts from 1, and the pool of their free copies. A copy has its template's name,
/// which is its key in the pool; the one that has waited longest is taken first. The taker places, parents and
/// activates it: a pooled copy comes back inactive, a new one as its template is. What is missing gives none.
class SpawnManager : public Component {
public:
    using LoadSceneAssetCallback = CallBack_Void;
    using TemplateList = std::vector<Ref<Template>>;

    // The folders in which a preloading list's templates are looked for.
    static constexpr std::string_view obstaclePath[] = {"障碍物/场景装饰障碍", "障碍物/跑酷"};
    static constexpr std::string_view buildPath[] = {"装饰物/Test"};
    static constexpr std::string_view enemyPath[] = {"怪物/射击/俯视角", "怪物/射击/正视角"};

    /// Every obstacle, monster and piece of scenery that a road can ask for. A run's scene starts without them, and a
    /// level takes only those that its preloading list names.
    static constexpr std::string_view kWholePool = "Game/Pool";

    static void Describe(Type<SpawnManager>& type);
    static Ref<SpawnManager> Instance() { return SceneSingleton<SpawnManager>(); }

    TemplateList prefabs;  ///< obstacles and triggers
    std::vector<std::string> prefabNames;
    TemplateList pickups;  ///< the first is the coin
    TemplateList props;
    TemplateList bossPrefabs;
    TemplateList monsterPrefabs;
    std::vector<std::string> monsterNames;
    TemplateList bulletPrefabs;
    TemplateList builds;
    std::vector<std::string> buildsName;
    TemplateList effects;
    int CoinNum = 200;
    /// The copies that taking had to make because none was free, by the table of their template: "obstacle",
    /// "building", "monster", "boss" or "other"; and by the template's kind and name, as "building Pine". A preloaded
    /// level makes none of the first three once it runs: these counts are how a level's preloading list is held to
    /// what its road shows at once.
    std::map<std::string, int, std::less<>> madeCopies;
    std::map<std::string, int, std::less<>> madeByName;

    /// Empties the pool and preloads the level over several frames.
    void Initialize(LoadSceneAssetCallback onLoaded);
    /// Destroys the free copies, one name a frame.
    void Clean();
    int FreeCount(std::string_view name) const;

    Ref<Node> GetSpawnObjectByPrefab(Ref<Template> prefab, bool isBuild = false);
    Ref<Node> GetSpawnObject(SpawnType type, int spawnID);
    /// An obstacle; a pooled one is still a child of the pool.
    Ref<Node> GetObjectFromPool(int ID);
    Ref<Node> GetBossObject(int bossID);

    /// Drops a "(Clone)" from the name.
    void PutbackSpawnObject(Ref<Node> obj);
    /// Keeps the name as it is.
    void AddObjectToPool(Ref<Node> obj);

    Ref<Template> TemplateOf(SpawnType type, int spawnID) const;
    Ref<Template> GetBuildPrefab(std::string_view name) const;
    Ref<Template> GetEffectPrefab(std::string_view name) const;
    /// A plain copy, which is not pooled.
    Ref<Node> GetEffectPrefabByID(int id) const;
    static Ref<Template> LoadAllPath(std::span<const std::string_view> paths, std::string_view name);

    // New copies for the editing tools, never pooled.
    Ref<Node> GetSpawnObjectInEdit(SpawnType type) const;
    Ref<Node> GetSpawnObjectInEdit(int ID) const;
    Ref<Node> GetSpawnObjectInEdit(SpawnType type, int spawnID) const;
    Ref<Node> GetBuildObjectInEdit(std::string_view name) const;
    Ref<Node> GetEffectPrefabInEdit(std::string_view name) const;
    void UpdateObstacleID();

    /// Until it is first imported, nothing gets light data.
    static void ImportLightData();
    static void AddLightData(Ref<Node> obj);

private:
    void OnDestroyed() override { isClosing = true; }

    Ref<Node> TakeFree(std::string_view name);
    Ref<Node> Take(Ref<Template> prefab);
    /// A new copy for a take that found none free, counted under `kind`.
    Ref<Node> MakeCopy(Ref<Template> prefab, std::string_view kind);
    std::string_view KindOf(const Ref<Template>& prefab) const;
    /// False when it was in the pool already.
    bool Store(Ref<Node> obj);
    void Stock(Ref<Template> prefab, int count);
    Routine LoadAsset(LoadSceneAssetCallback onLoaded);
    /// For a level without a preloading list: all of the whole pool's obstacles, monsters and scenery.
    void TakeWholeLists();
    Routine PreloadCoins();
    Routine PreloadList(PreloadingData list);
    Routine DestoryObjectInPool();

    static inline std::optional<LightTable> lightList;

    engine::StringMap<std::deque<Ref<Node>>> objectDicPool;
    bool isClosing = false;
};

}  // namespace lumenar
