#pragma once
#include "core/items/ItemID.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {

/// Makes a monster obstacle scatter drops when it dies. They are for show: their arrival credits nothing.
class DropItems : public Component {
public:
    enum class ItemType { 普通物品, 特别物品 };

    static void Describe(Type<DropItems>& type);

    ItemType itemType = ItemType::普通物品;
    int itemId = ItemID::None;
    int specialitemId = 0;  ///< a SpecialItemID
    Ref<Template> dropItemPrefab;
    int dropNumLow = 3;
    int dropNumHigh = 7;  ///< excluded
    float bounceDis = 4;

    int getItemId() const { return itemType == ItemType::普通物品 ? itemId : specialitemId; }
    void DoDropItem(Vec3 dropPos);
};

/// One drop. It waits unseen, bounces out, hovers as long as it waited, and arcs to the hero. Its children are its
/// look.
class DropItemFlyToPlayer : public Component, public EditorGuides {
public:
    enum class State { 无, 等待, 蹦出来, 飞向玩家 };

    static void Describe(Type<DropItemFlyToPlayer>& type);

    Ref<Template> getEffect;
    float flySpeed = 1;  ///< the share of the remaining arc that a second covers, at first
    float flyAcc = 1;
    float Angle = 0;  ///< the arc's tilt, in degrees
    State state = State::无;

    void Init(float delayTime, float bounceLength, bool isSpecial, int id);
    void DrawEditorGuides(EditorView& view) override;

private:
    void OnCreated() override;
    void FixedStep() override;

    void ShowModel(bool isShown);
    Vec3 HeroTarget() const;
    void WaitUnseen();
    void BounceOut();
    void Fly();
    void UpdateBouceTarget();
    void DoBounceMove(float fraction);
    void MoveEnd();

    Ref<Node> playerTrans;
    float DelayTime = 0;
    float timer = 0;
    float flyForce = 0;
    Vec3 bounceTarget;
    Vec3 bounceCenter;  ///< of the arc
    bool isSpecial = false;
    int itemId = 0;
    bool left = false;  ///< it bounced to the hero's left
};

}  // namespace lumenar
