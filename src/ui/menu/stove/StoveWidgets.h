#pragma once
#include <memory>
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class SimpleTweenAni;
struct ElectricLotteryConfig;

/// A line of the stove's lists of winners.
class StoveRewardInfo : public Component {
public:
    static void Describe(Type<StoveRewardInfo>& type);

    Ref<engine::Label> nameInfo, itemInfo;

    void Init(const std::string& name, int itemId);
};

/// One of the four components. Speeds and distances are in the space of its parent.
class ElectricCountItem : public Component {
public:
    static void Describe(Type<ElectricCountItem>& type);

    int itemId = 0;
    Ref<engine::Label> countLabel;
    Ref<engine::Picture> iconSprite;
    Ref<Node> target;
    float rotateSpeed = 50, disSpeed = 1, scaleSpeed = 0.1f;
    float finalDistance = 0.05f;

    void Init();
    /// Spirals a copy of the icon into the target, then calls back.
    void ShowCostAni(CallBack_Void callback);

private:
    void Step() override;
    void OnDisabled() override;

    CallBack_Void callBack;
    Ref<Node> copy;
};

/// A prize that drifts out of the stove, growing; it is another one each time it starts again.
class ElectricAniItem : public Component {
public:
    static void Describe(Type<ElectricAniItem>& type);

    Ref<SimpleTweenAni> tpAni;
    Ref<engine::Picture> iconSprite;
    float maxTime = 2, minTime = 1;
    float startScale = 0;
    bool isScaleChange = true;

    void ShowRewardDes();
    void GoAway() { node->SetActive(false); }
    void ShowAni() { node->SetActive(true); }

private:
    void OnEnabled() override { ChangeRewardMessage(); }
    void Step() override;
    void ChangeRewardMessage();

    bool hasSetDuration = false;
    std::shared_ptr<ElectricLotteryConfig> reward;
};

}  // namespace lumenar
