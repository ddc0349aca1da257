#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The figure whom the hero protects in the defense mode.
class DefenseProtectObj : public Component {
public:
    static inline Ref<DefenseProtectObj> instance;  ///< none outside that mode

    int curPlayerIndex = 0;

    void ShowHintArrow(bool isShow);
    void OnResurrect();
};

}  // namespace lumenar
