#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The menu's backdrop with its model slots. It outlives the scenes.
class UIDemo1SceneMgr : public Component {
public:
    static inline Ref<UIDemo1SceneMgr> instance;
    
    void SetVisible(bool isShow) { node->SetActive(isShow); }
    void Reset() { node->Destroy(); }
};

}  // namespace lumenar
