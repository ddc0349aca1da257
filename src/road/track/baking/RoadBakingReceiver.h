#pragma once
#include "road/track/baking/RoadBakingData.h"

namespace lumenar {

/// Lies on the node "Baking". Collects the light-map places of the baked road pieces below it, in memory only.
class RoadBakingReceiver : public Component {
public:
    static void Describe(Type<RoadBakingReceiver>& type);
    /// None when the scene has no receiver.
    static Ref<RoadBakingReceiver> Instance();

    std::map<std::string, std::vector<RoadBakingData>, std::less<>> roadBakingDic;

    /// Starts afresh, and destroys each piece as it takes it in.
    void SaveData();
    void ClearData() { roadBakingDic.clear(); }
    /// Null when there is no such record. Do not keep it past the call.
    const RoadBakingData* GetRoadBakingData(std::string_view roadName, int buildId) const;

private:
    void OnCreated() override { instance = this; }
    void Collect(const Node& piece, int buildId, const Node& plan);

    static inline Ref<RoadBakingReceiver> instance;
};

}  // namespace lumenar
