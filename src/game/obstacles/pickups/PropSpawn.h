#pragma once
#include "game/obstacles/pickups/SpawnBase.h"

namespace lumenar {

class CharacterControl;
struct PropSpawnInfo;

enum class PropSpawnType { Magnet, Flyer, Shield, PetItem, SkillItem, DoubleDamege };

/// A power-up on the road, with a sphere trigger tagged "Prop". A pet item's `duration` is the pet's number, from 1.
class PropSpawn : public SpawnBase {
public:
    static void Describe(Type<PropSpawn>& type);

    PropSpawnType propType = PropSpawnType::Magnet;
    bool isTriggered = false;
    Ref<Template> particle;

    /// Once for each placement.
    void GetProp(Ref<CharacterControl> playerControl);
    PropSpawnInfo Serialize() const;
    void DeSerialize(const PropSpawnInfo& info);

private:
    void OnEnabled() override;
};

}  // namespace lumenar
