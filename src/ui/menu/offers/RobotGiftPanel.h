#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace lumenar {

class PriceItem;

/// Sells the mech call. On iOS it first offers one use for a video, for a few seconds. Closing destroys it.
class RobotGiftPanel : public IptvPanel {
public:
    static void Describe(Type<RobotGiftPanel>& type);

    static inline Ref<RobotGiftPanel> instance;

    /// `callback` learns whether the gift was bought. It is not called when the free use is taken.
    static void Show(CallBack_Void_B callback, int depth);
    static void Hide();

    Ref<Node> modelView, portrait;  ///< the second stands in during a run, when the stage is hidden
    Ref<Node> iosCountDownGift;
    Ref<engine::Slider> countDownSlider;
    Ref<engine::Label> countDownText;
    float durationTime = 5;
    bool isPause = false;  ///< while the video plays
    Ref<Node> ComfirmBtn;
    Ref<PriceItem> BuyPrice;
    int priceId = 57;
    CallBack_Void_B buyCallback;
    CallBack_Void freeUseCallback;  ///< for an opener that has paused the run
    bool flag = false;              ///< bought

    void OnBuy();
    void OnClose();
    void OnPlayVedioGetRobot();
    void OnClosePlayFreeGift();
    void OnCloseCount();
    void StartCountDown();
    void SetCountDownText();

private:
    void OnCreated() override { instance = this; }

    void initPage();
    Routine CountDown();
    void OnVideoEnd(bool watched);
    void OnBuyResult(bool isPaid);
};

/// Marks a line of the reward announcements.
class RewardAnnounceItem : public Component {};

/// The welfare button of the iOS edition.
class GetFuLiBtn : public Component {
public:
    static void Describe(Type<GetFuLiBtn>& type);

    void OnClickToGetFuLi();
};

}  // namespace lumenar
