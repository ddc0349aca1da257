#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/collection/OpenUIFrom.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

class PetAnimsCtrl;

/// The catalogue of the pets.
class PetChooseUI : public IptvPanel {
public:
    static inline Ref<PetChooseUI> instance;

    Ref<PetAnimsCtrl> petAnisCtrl;
    float tempPlayTime = 3;
    int selectSkillIndex = 0;

    void RefreshSkillItem() {}
    /// `callback` runs when the panel closes.
    static void Show(int /*itemId*/, OpenUIFrom, int /*depth*/, CallBack_Void callback) {
        if (callback) callback();
    }
    void RefreshBuyAttribute() {}
};

}  // namespace lumenar
