#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace lumenar {

/// Offers the last hero's wings for a video, for a few seconds. Closing destroys it, so each offer has its full time.
class WingsGiftUI : public Component {
public:
    static constexpr int kWings = 506;

    static void Describe(Type<WingsGiftUI>& type);

    static inline Ref<WingsGiftUI> instance;

    static void Show();

    float durationTime = 5;
    bool isPause = false;  ///< while the video plays
    Ref<engine::Label> countDownText;
    Ref<engine::Slider> countDownSlider;

    void StartCountDown();
    void SetCountDownText();
    void OnFreeVideoButtonClick();
    /// Grants the gift without asking for a video.
    void FreeVideoResult();
    void GetGiftReward();
    void OnCloseClick();

private:
    void OnCreated() override { instance = this; }
    Routine CountDown();
};

}  // namespace lumenar
