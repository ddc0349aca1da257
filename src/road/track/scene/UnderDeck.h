#pragma once
#include "core/Vocabulary.h"

namespace engine {
class MeshRenderer;
}

namespace lumenar {

/// Scenery that stands under the road's deck, such as a pier. A view leaves its meshes out while its eye stands over
/// solid road that runs on unbroken over them, which then covers them whole (see TrackChunkBehavior::DeckRow).
class UnderDeck : public Component {
public:
    /// The enabled ones.
    static const std::vector<UnderDeck*>& All();

    ~UnderDeck() override;

    /// Its node's and those below it, found when it is first enabled.
    const std::vector<Ref<engine::MeshRenderer>>& Meshes() const { return meshes; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Leave();

    std::vector<Ref<engine::MeshRenderer>> meshes;
    bool isListed = false;
};

}  // namespace lumenar
