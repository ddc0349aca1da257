#pragma once

namespace lumenar {

/// What the hero, the pet on board and the VIP status add to a run's rewards and power-ups.
class AdditionManager {
public:
    static AdditionManager& instance();

    /// Nothing: a run's coins grow only by the VIP bonus.
    static float GetCoinPercentAddition();
    static float GetScorePercentAddition();
    static float GetShieldTimeAddition();
    static float GetMagnetTimeAddition();
    static float ItemDropAddition();
    /// 0 unless the pet on board has that buff.
    static float GetPetBuffAdd(int buffId);

    /// These add a hundredth of the VIP bonus, if its being written with "%" agrees with `isPercent`.
    static void AddVipCoinAddition(float& additioner, bool isPercent);
    static void AddVipScoreAddition(float& additioner, bool isPercent);
};

}  // namespace lumenar
