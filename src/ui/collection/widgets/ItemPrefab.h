#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class Item;

/// A reward's icon with its count. It carries two disabled tweens for its flight, the first of them the move.
class ItemPrefab : public Component {
public:
    static void Describe(Type<ItemPrefab>& type);

    Ref<engine::Picture> icon;
    Ref<engine::Label> count;
    int size = 100;  ///< of an ordinary item's icon
    Ref<Node> fragObj;
    Ref<Node> aniObj;  ///< the copy in flight

    void Init(const Item& item);
    /// An icon without a count.
    void Init(std::string_view spriteName);
    /// Flies a copy to `target`, a point in the parent's space.
    void ShowGetRewardAni(Vec3 target);
    void DestroyAniObj();
};

}  // namespace lumenar
