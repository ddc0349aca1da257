#pragma once
#include "game/run/streaming/MapContent.h"

namespace lumenar {

/// Moves the hero onto the rainbow road, all coins, for the length of a flight, and back.
class RainbowManger : public Component {
public:
    static void Describe(Type<RainbowManger>& type);

    static inline Ref<RainbowManger> instance;

    bool openSpc = false;  ///< the road that the pending switch leads to is the rainbow
    bool isInRainbow = false;
    std::vector<std::string> GoldLevels;  ///< by theme: "piece_plan,piece_plan"

    void EnterRainbowRoad();
    void ExitRainbowRoad();
    Routine ShowWhiteFlash();
    /// One of the theme's entries. None, with an error line, when it has none or the entry is malformed.
    std::optional<MapConfig> GetGoldLevelMapConfig(int sceneID) const;

private:
    void OnCreated() override { instance = this; }
    void SwitchRoad(bool toRainbow);
};

}  // namespace lumenar
