#pragma once
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/physics/Physics.h"
#include "game/obstacles/pickups/PickupSpawn.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

class Character;

/// A reward that flies in an arc to the hero, or to his pet during its skill, as soon as it is shown. Pooled.
class MonsterDropSpawn : public SpawnBase {
public:
    static void Describe(Type<MonsterDropSpawn>& type);

    std::vector<PickupData> pickupDatas;
    Ref<Template> particle;
    float showRatex = 1;  ///< the chance that it shows at all
    float startSpeed = 0;
    float maxSpeed = 10;
    float destroyDis = 1;

    Ref<Node> Self;
    Ref<Character> character;  ///< the hero's
    bool HasHit = false;
    bool canBeMagnet = false;  ///< until its flight starts

    void NormalMove();
    void MagnetMove();
    void OnContackPlayer();
    void AddPickupData();
    void DestroySelf();

private:
    void OnCreated() override { Self = node; }
    void OnEnabled() override;
    void Step() override { startMagnet ? MagnetMove() : NormalMove(); }

    void TellPanel() const;

    Ref<Node> playerTransform;
    bool startMagnet = false;
    Vec3 moveDirect;
    Vec3 tempPos;  ///< where this frame puts it
    float distance = 0;
    float maxDistance = 0;
    float startY = 0;
    float yOffset = 0;
    float speed = 10;
    float velocity = 0;
};

/// A reward that the player takes by touching it on the screen. Its node has a collider on the layer "Item".
class MonsterDropItem : public Component {
public:
    static void Describe(Type<MonsterDropItem>& type);

    int itemType = 0;  ///< other than 0, the special item counts
    int itemId = 0;
    int specialitemId = 0;
    int getItemNum = 0;
    Ref<engine::ClipPlayer> anim;
    std::string pickupAni;
    Ref<Template> pickupEffect;

    LayerMask itemLayer;
    bool isPicked = false;
    std::optional<engine::RayHit> hitInfo;  ///< of the last touch
    engine::Ray ray;

    int getItemId() const { return itemType != 0 ? specialitemId : itemId; }

private:
    void OnCreated() override;
    void Step() override;
    void Pick();
};

}  // namespace lumenar
