#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace lumenar {

/// The clock of a timed gift. The offer ends when the seconds are down to 1.
struct GiftCountdown {
    static void ShowTime(Ref<engine::Label> text, float seconds);
    /// Shows the bar, counts, and hides it. The references are fields of the panel that runs the routine.
    static Routine Run(float& seconds, const bool& isPaused, Ref<engine::Slider> bar, Ref<engine::Label> text);
};

}  // namespace lumenar
