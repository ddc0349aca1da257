#pragma once
#include "core/Vocabulary.h"
#include "core/items/Item.h"

namespace lumenar {

/// Shows one model of a list; two buttons leaf through it.
class ModelShow : public Component {
public:
    static void Describe(Type<ModelShow>& type);

    std::vector<Ref<Node>> Models;
    int ID = 0;

    /// An id outside the list changes nothing.
    void Show(int id);
    void PreBtn() { Leaf(-1); }
    void NextBtn() { Leaf(1); }

private:
    void OnStarted() override { Show(ID); }
    void Leaf(int step);
};

/// Shows the one of its nodes that belongs to the chosen hero.
class RoleTransformer : public Component {
public:
    static void Describe(Type<RoleTransformer>& type);

    std::vector<Ref<Node>> transformers;  ///< by role index

private:
    void OnEnabled() override;
};

/// An offer of an item for fragments.
struct ExchangeModel {
    // The menu's tables declare this record too: both must stay token for token the same.
    Item exchangeItem, debrisItem;
    int exchangeNum = 0;
    bool isExchangeAgain = false;
};

}  // namespace lumenar
