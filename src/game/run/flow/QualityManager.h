#pragma once
#include <deque>

#include "core/Vocabulary.h"

namespace lumenar {

/// Lies in the launch scene: sets the frame rate, keeps the screen awake and fills the two quality flags.
class QualityManager : public Component {
public:
    static void Describe(Type<QualityManager>& type);

    static inline bool isLow = false;             ///< fewer effects and smaller pools
    static inline bool lowGraphicsLevel = false;  ///< little graphics memory

    bool isDebug = false;  ///< forces `isLow`
    int frameRate = 60;

private:
    void OnStarted() override;
};

/// Hides its node at the quality levels for which `enableLevels` says false.
class EnableByQualityLevel : public Component {
public:
    static void Describe(Type<EnableByQualityLevel>& type);

    std::deque<bool> enableLevels;

private:
    void OnEnabled() override;
};

/// Switches the game's log and that of the services on or off.
class DebugLogClose : public Component {
public:
    static void Describe(Type<DebugLogClose>& type);

    bool showLog = false;
    bool ShowSDKLog = false;

private:
    void OnCreated() override { node->KeepAcrossScenes(); }
    void OnEnabled() override;
};

}  // namespace lumenar
