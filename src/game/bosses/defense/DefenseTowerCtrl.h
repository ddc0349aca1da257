#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The tower that the monsters of a defense battle attack.
class DefenseTowerCtrl : public Component {
public:
    void Init();
    void OnHurt(float damage);
    bool IsActive() const { return isActive; }

private:
    bool isActive = false;
};

}  // namespace lumenar
