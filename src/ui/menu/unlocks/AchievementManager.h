#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// Counts what unlock conditions ask for.
class AchievementManager : public Component {
public:
    static bool GetVideoPos(int /*videoPos*/) { return false; }
    static void AddKillCount(int /*count*/) {}
};

}  // namespace lumenar
