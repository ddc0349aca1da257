#pragma once
#include "game/obstacles/pickups/PickupSpawn.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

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

    bool HasHit = false;

    void NormalMove();
    void MagnetMove();
    void OnContackPlayer();
    void AddPickupData();
    void DestroySelf();

private:
    void OnEnabled() override;
    void Step() override { startMagnet ? MagnetMove() : NormalMove(); }

    void TellPanel() const;

    Ref<Node> playerTransform;
    bool startMagnet = false;
    Vec3 moveDirect;
    float distance = 0;
    float maxDistance = 0;
    float startY = 0;
    float yOffset = 0;
    float speed = 0;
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

    bool isPicked = false;

    int getItemId() const { return itemType != 0 ? specialitemId : itemId; }

private:
    void Step() override;
    void Pick();
};

}  // namespace lumenar
