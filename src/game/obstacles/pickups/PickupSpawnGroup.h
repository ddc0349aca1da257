#pragma once
#include "game/obstacles/pickups/PickupSpawn.h"

namespace lumenar {

enum class SpawnGroupType { 曲线, 手动 };
enum class SpawnGroupTriggerType { 默认距离激活, 自定义距离激活, 触发器激活 };
/// A slot each frame, or one every `interval` seconds.
enum class SpawnGroupShowType { 同时出现, 顺序出现 };

/// Describes a group to the authoring tools.
struct PickupSpawnGroupInfo {
    std::string groupName = "收集物组";
    Vec3 position;
    Quat rotation;
    int pickupID = 1;
    SpawnGroupType groupType = SpawnGroupType::曲线;
    std::vector<Vec3> splinePointsPos;
    int pickupNum = 0;
    std::vector<Vec3> pickUpsPos;
};

/// A string of slots below an obstacle plan, which it fills with collectibles borrowed from the pool.
class PickupSpawnGroup : public Component, public EditorGuides {
public:
    SpawnGroupType spawnGroupType = SpawnGroupType::曲线;
    SpawnGroupTriggerType spawnGroupTriggerType = SpawnGroupTriggerType::默认距离激活;
    SpawnGroupShowType spawnGroupShowType = SpawnGroupShowType::同时出现;
    SpawnGroupEffectType spawnGroupEffectType = SpawnGroupEffectType::原地生成;
    float distance = 0;
    float interval = 0;
    float startSpeed = 0, height = 0, time = 0, shift = 0, forward = 0;  ///< of the effect
    int containerId = 0;
    std::vector<Vec3> position;  ///< the slots, local
    SpawnType spawnType{};       ///< only carried: the group always draws on the pool's pickups
    int spawnID = 0;
    std::vector<Ref<Node>> pickupArr;  ///< by slot
    float fruitRate = 0;               ///< the chance of a special slot, in percent
    bool isAllFruit = false;
    int minFruitIndex = 0, maxFruitIndex = 0;  ///< the slots, from 1, among which it is drawn
    bool isTriggerCreate = false;              ///< the plan's distance test skips the group
    std::vector<Vec3> splinePointsPos;
    bool isAutoAbsorb = false;
    bool isSpawned = false;
    bool isInvitation = false, isTelephoneFare = false;  ///< either makes any slot the special one
    int boxPosId = -1;                                   ///< the special slot, which stands upright; -1 for none
    bool isDropBinggan = false;

    /// Where the plan measures the hero's distance.
    Vec3 StartPickupPosition() const;
    void ShowPickup();
    Routine InitPickUp();
    /// Also ends a display that is still filling its slots.
    void HidePickup(int id);

    // For authoring: children to slots, and back.
    void Serialize();
    void SplineSerialize();
    void ManualSerialize();
    void Deserialize();
    void DrawEditorGuides(EditorView&) override {}
    void DrawEditorGuidesSelected(EditorView& view) override;

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    void DrawSpecialSlot();
    void FillSlot(int slot);
};

}  // namespace lumenar
