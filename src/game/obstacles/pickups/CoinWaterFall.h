#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The pet boss's coin fountain: lays magnets, then drops coins until its time is up. Both ride on the next road piece.
class CoinWaterFall : public Component {
public:
    static void Describe(Type<CoinWaterFall>& type);

    std::vector<Ref<Template>> coinPrefabs;
    float lifeTime = 6;
    Ref<Node> createPos;
    std::vector<Ref<Node>> magnetPos;
    Ref<Template> magnetPrefab;
    float createSnapTime = 1;  ///< seconds between coins

    void Init();
    void CreateManagent();
    void CreateCoinPrefab();

private:
    void Step() override;

    float createTimer = 0;
    float lastTime = 0;
};

}  // namespace lumenar
