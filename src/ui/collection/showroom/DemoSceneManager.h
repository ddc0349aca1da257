#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The showroom's turntable and camera.
class DemoSceneManager : public Component {
public:
    static inline Ref<DemoSceneManager> instance;
    
    void ShowScCamera() {}
    void HideScCamera() {}
    void ToggleCameraAni(bool /*isShowFightUI*/, bool /*useAni*/) {}
};

}  // namespace lumenar
