#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The interface's way to the adverts. A negative position is a rewarded video, any other a plain advert.
class QVLSDKAssist {
public:
    static void InitSDK();
    static bool isAdsOpen();
    /// Silences the game for the advert, grants the item if it was played (0 is none), and always calls back.
    static void AndroidPlayVideo(int pos, int itemId, int itemCount, CallBack_Void_B callBack);
};

}  // namespace lumenar
