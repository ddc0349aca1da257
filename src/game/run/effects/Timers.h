#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Keeps its node hidden for a while after each activation.
class Delay : public Component {
public:
    static void Describe(Type<Delay>& type);

    float delayTime = 1;

    void DelayFunc();

private:
    void OnEnabled() override;

    bool isRevealing = false;
};

/// Deactivates its node once it has been active for that long in all.
class AutoHideTool : public Component {
public:
    static void Describe(Type<AutoHideTool>& type);

    float autoHideDelayTime = 0.5f;

private:
    void Step() override;

    float Timer = 0;
};

/// Destroys its node some time after it was last activated.
class DestroyObject : public Component {
public:
    static void Describe(Type<DestroyObject>& type);

    float DisableTime = 0;
    bool isGame = false;  ///< counts only while the run is running

private:
    void OnEnabled() override {
        dTime = 0;
        isEnable = true;
    }
    void Step() override;

    float dTime = 0;
    bool isEnable = false;
};

/// An effect that lasts a second and a half.
class EffectScript : public Component {
    static constexpr float kLife = 1.5f;

    void OnStarted() override { node->Destroy(kLife); }
};

}  // namespace lumenar
