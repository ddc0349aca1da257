#pragma once

namespace engine {

/// How a motion spends its time. Stored data holds these by number, so the order is fixed. Unset is OutQuad.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress after `fraction` of the time: exactly 0 and 1 at the ends, and beyond them in between for some eases.
float Eased(Ease ease, float fraction);

}  // namespace engine
