// The damage numbers that float in the scene.

#include "engine/render/Camera.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/effects/CharacterLabels.h"

namespace lumenar {

void NXUIInterface::ShowTextureLabel(int damage, Vec3 position, bool isCrit, Ref<Node> parent) {
    std::vector<Ref<TextureLabel>>& labels = isCrit ? critLabel : normalLabels;
    // A label that went with its parent leaves an empty entry, which stays and is passed over.
    const auto hidden = std::ranges::find_if(labels, [](Ref<TextureLabel> label) { return label && label->isHiden; });

    Ref<TextureLabel> label;
    if (hidden != labels.end()) {
        label = *hidden;
        label->node->SetActive(true);
        label->node->SetPosition(position);
    } else {
        const Ref<Template> prefab = isCrit ? critTextureLabel : textureLabel;
        if (!prefab) return;
        label = Instantiate(prefab, position, Quat::Identity(), parent)->Get<TextureLabel>();
        if (const auto camera = engine::Camera::Main()) label->node->LookAt(camera->node->Position());
        labels.push_back(label);
    }
    label->ShowContent(engine::ToText(damage));
}

void NXUIInterface::DeleteAllLabel() {
    for (auto* labels : {&normalLabels, &critLabel}) {
        for (const Ref<TextureLabel>& label : std::exchange(*labels, {})) {
            if (label) label->node->Destroy();
        }
    }
}

}  // namespace lumenar
