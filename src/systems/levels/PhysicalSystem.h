#pragma once
#include "engine/base/DateTime.h"

namespace lumenar {

/// Stamina: an item that comes back with the wall clock, unless it has been made permanent.
class PhysicalSystem {
public:
    static constexpr int Recover_Interval = 300;  ///< seconds a point
    static constexpr int Physical_Limit = 100;
    static constexpr const char* Save_Remain = "Physical_RemainTime";
    static constexpr const char* Save_LastChange = "Physical_LastChangeTime";
    static constexpr const char* Permanent_Physical = "Physucal_isPermanent";

    /// Reads the saved state at first use.
    static PhysicalSystem& instance();
    /// Saves the state, if it has been read.
    static void SaveIfInUse();

    int getPhysicalPoint();
    int getPhysicalLimit() const { return Physical_Limit; }
    int getPhysicalLimitUpdate() const { return 0; }
    int getPhysicalRecoverRemainTime();
    bool isPermanent() const { return isPermanentPhysical; }

    bool costPhysicalPoint(int value);
    void returnPhysicalForFailed(int value) { buyPhysicalByPoint(value); }
    void addPhysicalNumber(int value);
    bool buyPhysicalByPoint(int value);
    bool buyPermanent();
    void physicalFull();

    void Read();
    void Save() const;
    /// Credits the time that has passed.
    void changeThePhysicalMessage();

private:
    void Cap();

    int remainTime = Recover_Interval;
    engine::DateTime Last_Change_Time;
    bool isPermanentPhysical = false;
};

}  // namespace lumenar
