#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class RandomMissionType { None, Nimbin, TresureBox, CoinBag, PropItem, PlayerRank };

/// A distance to reach within a run. The first earns the pet Nimbin; later ones earn nothing.
class RandomMissionManager : public Component {
public:
    static void Describe(Type<RandomMissionManager>& type);

    static inline Ref<RandomMissionManager> instance;

    RandomMissionType curMissionType = RandomMissionType::None;
    int targetDistance = 0;
    int nimbinDistance = 3000;

    void Initialize();
    /// Draws the next mission, unless one other than PlayerRank is under way.
    void GetRandomMission();
    void UpdateDistance(float distance);
    void CompleteMission() { curMissionType = RandomMissionType::None; }
    bool IsCompletedNimbin() const;

private:
    void OnCreated() override;
};

}  // namespace lumenar
