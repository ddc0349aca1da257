#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Renderer;
}

namespace lumenar {

/// The tower of a defense battle, with its health gauge. Its fall does not end the run.
class DefenseTowerCtrl : public Component {
public:
    static void Describe(Type<DefenseTowerCtrl>& type);

    float Health = 5;
    float health = 0;
    Ref<engine::Renderer> render;

    void Init();
    void OnHurt(float damage);
    bool IsActive() const { return isActive; }

private:
    void Step() override;
    void OnDestroyed() override { Fall(); }
    void Fall();
    void Show(float fill);

    bool isActive = false;
    float targetScale = 0;
    float curScale = 0;
};

}  // namespace lumenar
