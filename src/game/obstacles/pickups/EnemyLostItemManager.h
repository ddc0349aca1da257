#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

enum class DropType;

/// A layout in which a beaten monster scatters collectibles: one at the offset of each child node.
class EnemyLostItemGroup : public Component, public EditorGuides {
public:
    enum class MoveType { 匀速, 加速, 减速 };

    static void Describe(Type<EnemyLostItemGroup>& type);

    MoveType moveType = MoveType::匀速;
    float totalTime = 0.2f;  ///< seconds to reach the offset
    float delay = 0.1f;      ///< the pause there
    float speed = 1;         ///< of the pull to the hero, which is over after 1 / speed seconds
    bool showGizmos = true;
    float ModelSize = 1;

    /// Only collectibles are dropped this way; `id` is their template in the pool, from 1.
    void CreateItems(Vec3 position, Quat rotation, DropType dropType, int id);

    // For authoring: coins in the place of the empty children, and back.
    void ShowItems();
    void HideItems();
    void DrawEditorGuides(EditorView& view) override;
};

/// The game scene's drop layouts. A monster's `dropItemNum` chooses one, from 1.
class EnemyLostItemManager : public Component {
public:
    static void Describe(Type<EnemyLostItemManager>& type);

    static inline Ref<EnemyLostItemManager> instance;

    std::vector<Ref<EnemyLostItemGroup>> lostItemGroups;

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
