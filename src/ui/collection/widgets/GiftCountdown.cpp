/*
 * Counts a gift's seconds down to 1, frame by frame, moving a bar and a label along.
 */
#include "ui/collection/widgets/GiftCountdown.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace lumenar {
namespace {

constexpr float kLastSecond = 1;

}  // namespace

void GiftCountdown::ShowTime(Ref<engine::Label> text, float seconds) {
    text->SetText(fmt::format("00:0{}", static_cast<int>(seconds)));
}

Routine GiftCountdown::Run(float& seconds, const bool& isPaused, Ref<engine::Slider> bar, Ref<engine::Label> text) {
    // From 5 seconds the bar spans 4, so it is empty just as the loop ends.
    bar->maxValue = seconds - kLastSecond;
    bar->node->SetActive(true);
    while (seconds > kLastSecond) {
        if (!isPaused) {
            seconds = std::max(seconds - Time::Delta(), kLastSecond);
            ShowTime(text, seconds);
            bar->SetValue(seconds - kLastSecond);
        }
        // Waits while paused too; otherwise the loop would spin without giving up the frame.
        co_await NextFrame();
    }
    bar->node->SetActive(false);
}

}  // namespace lumenar
