#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace lumenar {

class Item;
struct SpecialLevelConfig;

/// A challenge's extra reward.
class ChItemPref : public Component {
public:
    static void Describe(Type<ChItemPref>& type);

    /// Replaces the children of `parent` by a cell for each extra reward.
    static void ShowAll(Ref<Node> parent, Ref<Template> cell, const SpecialLevelConfig& challenge, bool showCount);

    Ref<engine::Picture> Icon;
    Ref<engine::Label> CountLbl;

    void Show(const Item& item, bool showCount);
};

/// Where a main reward stands, by its kind.
struct RewardStands {
    /// Stands the item's model on its place, and gives the sprite of its quality; empty for an item without a model.
    std::string Place(int itemId) const;
    void Clear() const;

    Ref<Node> role, weapon, pet, device;
};

/// The share of the needed wins that the player has.
float ChallengeProgress(const SpecialLevelConfig& challenge);
void EmptyBar(Ref<engine::Slider> bar, Ref<engine::Label> percent);
/// One frame of the bar's way to `target`.
void FillBar(Ref<engine::Slider> bar, Ref<engine::Label> percent, float target);

}  // namespace lumenar
