#pragma once
#include <memory>
#include <vector>

#include "ui/bridge/UIInterface.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

struct PayPrice;

/// The logic of a button that spends a prop in the run, or offers to buy more. Its owner steps it.
class PropItem : public std::enable_shared_from_this<PropItem> {
public:
    PropType type = PropType::Shield;
    int itemId = 0;
    Ref<engine::Picture> cdIcon;
    Ref<engine::Label> labPropNum;

    void Update(float elapsed);
    void Use();
    void Refresh();
    void Reset();
    void BuyProp(int buyItemId, const PayPrice& price, int nums);
    void BuyPropResult(bool result, int cid, int num);
    /// For developers.
    static void UnLockAllLevel();

private:
    void OfferMore();

    float cdTime = 0;
    float timeRemain = 0;
    bool isCDing = false;
};

/// The prop buttons of the run's display, one for each type.
class PropManger {
public:
    /// The first button of a type is the one that a use reaches; a later one is only reset with the rest.
    static void AddPropItem(std::shared_ptr<PropItem> item);
    static void UseProp(PropType type);
    static void Reset();
    static void Clear() { items.clear(); }
    static void DestroyShield() {}

private:
    static std::shared_ptr<PropItem> Find(PropType type);

    static inline std::vector<std::shared_ptr<PropItem>> items;
};

}  // namespace lumenar
