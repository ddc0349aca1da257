#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "engine/storage/Preferences.h"

namespace lumenar {

/// Counts what unlock conditions ask for.
class AchievementManager : public Component {
public:
    static bool GetVideoPos(int /*videoPos*/) { return false; }
    static void AddKillCount(int /*count*/) {}

    static constexpr const char* ROLLNUM = "rollNum";
    static int GetRollCount() { return engine::Preferences::GetInt(ROLLNUM); }
    static void AddRollCount(int count) { engine::Preferences::SetInt(ROLLNUM, GetRollCount() + count); }
};

}  // namespace lumenar
