#pragma once
#include <string>
#include <string_view>

namespace lumenar::ads {

/// The kinds of ad. Each is also a pool of units.
enum class AdType {
    Null = -1,
    AD,     ///< an interstitial
    Video,  ///< a rewarded video
    Banner,
    ScreenVideo,
    NativeModel,
    NatveRendering,
    OpenScreen,  ///< a splash
    InformationFlow,
    FloatIcon,
};

/// The outcome of a show request.
enum class AdStatus {
    VIP,
    NO_ADVANCE,  ///< the position has no cover parameter
    RATE_SKIP,
    NO_CONFIG,
    NO_READY,
    ERROR,
    PLAYING,  ///< shown, or refused because another has just been shown
    PALY_TIMES_LIMIT,
    READY,  ///< the editor's answer
};

/// The enumerator's name, or the number of an unknown kind. It is part of saved keys.
std::string NameOf(AdType type);

}  // namespace lumenar::ads
