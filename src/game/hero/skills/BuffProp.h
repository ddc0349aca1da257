#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class CharacterControl;

enum class BuffPropType { 跟踪导弹 = 1, 护盾, 香蕉皮, 加速器, 大水泡, 飞碟, 红包 };

/// The place of a buff prop in an obstacle plan.
struct BuffPropInfo {
    BuffPropType type = BuffPropType::跟踪导弹;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
    int spawnID = 0;
    float buffKeepDuration = 0;
    float showRate = 1;
    Vec3 colliderSize = Vec3::One();
    bool isShow = true;
    Ref<CharacterControl> buffCatser;
    Ref<CharacterControl> buffReciever;
};

struct BuffPropConfig {
    int type = 0;
    float buffKeepDuration = 0;
    float autoDestroyTime = 0;
    std::string UI_Sprite_Name;
};

/// A prop on the road for any runner who has no buff yet. It comes back a while after it was taken.
class BaseBuffProp : public Component {
public:
    static void Describe(Type<BaseBuffProp>& type);

    BuffPropType type = BuffPropType::跟踪导弹;
    int spawnID = 0;
    float buffKeepDuration = 3;
    float showRate = 100;
    bool isShow = true;
    Ref<Node> needhideModel;
    Ref<Node> rewardItem;  ///< shown in the model's place until the prop is first taken
    float autoCreateTime = 2;
    bool isTriggerd = false;
    bool isReward = false;
    int rewardRate = 70;
    bool isRandomRate = false;
    std::string money;

    BuffPropInfo Serialize() const;
    void DeSerialize(const BuffPropInfo& info);

private:
    void OnEnabled() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Step() override;
    void Show(bool isActive, bool asReward);

    float curReCreateTime = 0;
};

}  // namespace lumenar
