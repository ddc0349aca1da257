#pragma once
#include "core/Vocabulary.h"
#include "core/items/Item.h"

namespace lumenar {

/// The fragments in the box at a level's end. Taken or not, closing it completes the level.
class FragGifPanel : public Component {
public:
    static void Describe(Type<FragGifPanel>& type);

    int levelId = 0;
    Ref<Node> rewardPos;
    Ref<Template> rewardPrefab;
    std::vector<Item> rewards;
    float xDis = 60;

    void RefreshPage();
    void OnConfirm();
    void OnClose();

private:
    void OnEnabled() override { RefreshPage(); }
};

}  // namespace lumenar
