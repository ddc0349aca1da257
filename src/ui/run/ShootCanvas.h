#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// An aim cross for a game scene that runs without the facade. With the facade it switches itself off.
class ShootCanvas : public Component {
public:
    static void Describe(Type<ShootCanvas>& type);

    static inline Ref<ShootCanvas> instance;

    Ref<Node> CrossIcon;
    Ref<Node> EventSystemObj;

    void ShowCross(Vec3 screenPosition, float showTime);
    void HideCross();

private:
    void OnCreated() override { instance = this; }
    void OnEnabled() override;
    void Step() override;

    float tempTime = 0;
};

}  // namespace lumenar
