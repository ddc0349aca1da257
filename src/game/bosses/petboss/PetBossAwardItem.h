#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The coins that a charge knocks out of the pet boss: they spread, then fly to the hero.
class PetBossAwardItem : public Component {
public:
    static void Describe(Type<PetBossAwardItem>& type);

    float lifeTime = 2;
    float growTime = 0.8f;
    float growSpeed = 1;
    float accSpeed = -1;  ///< this and `followAccSpeed` apply once for each item
    float followSpeed = 1;
    float followAccSpeed = 0.1f;
    int coinCount = 1;     ///< paid at the end of its life
    float downOffset = 3;  ///< above the target
    std::vector<Ref<Node>> rewardItems;

    void Init(Ref<Node> newTarget);

private:
    void Step() override;
    void Spread(Node& item);
    void Follow(Node& item);

    Ref<Node> target;
    float Timer = 0;
};

}  // namespace lumenar
