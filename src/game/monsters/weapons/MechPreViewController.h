#pragma once
#include <deque>

#include "core/Vocabulary.h"

namespace lumenar {

class PlayerModelController;

struct MechPrefabs {
    int roleId = 0;
    std::vector<Ref<Template>> mechprefabs;
};

/// Shows firing mechs in the armour panel, and pools their shots, since the menu has no pool.
class MechPreViewController : public Component {
public:
    static void Describe(Type<MechPreViewController>& type);

    static inline Ref<MechPreViewController> instance;

    Ref<Node> MechContainerCenter;
    Ref<Node> MechContainerLeft;
    Ref<Node> MechContainerRight;
    Ref<PlayerModelController> playerModelCtrl;  ///< of the model loaded last

    /// `type` is the armour's level: 1 and 2 stand beside the next level, 3 alone.
    void ShowMechPreView(int type, int mechIndex);
    void LoadMechModel(int mechIndex, int level, Ref<Node> parent);
    /// A pooled shot comes back inactive.
    Ref<Node> GetSpawnObjectByPrefab(Ref<Template> prefab);
    void AddObjectToPool(Ref<Node> obj);

private:
    void OnCreated() override;
    void OnDestroyed() override { isClosing = true; }

    engine::StringMap<std::deque<Ref<Node>>> objectDicPool;
    bool isClosing = false;
};

}  // namespace lumenar
