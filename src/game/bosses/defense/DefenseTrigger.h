#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class DefenseTowerCtrl;

/// Starts a defense battle with the waves beside it. GameControl finds its node by the name "MonsterCreater".
class DefenseTrigger : public Component {
public:
    static void Describe(Type<DefenseTrigger>& type);

    Ref<DefenseTowerCtrl> defenseTower;
    float towerHealth = 0;
    int driverID = 0;
    bool isTriggered = false;

    void InitDefense();

private:
    void OnEnabled() override { isTriggered = false; }
};

}  // namespace lumenar
